/*
 * Turns the text of an input script into a list of ScriptAction in time order. ParseScript cuts
 * the text into lines, strips comments and blanks and hands the rest to ParseLine, which reads the
 * time and the action word and passes the remaining text to the helper for that action. A
 * malformed line throws ScriptError with its line number, so a caller gets either the complete
 * list or none of it. Nothing is executed here.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace app {
namespace {

// Dropping "\r" as well lets scripts with Windows line ends parse like the others. A string of
// nothing but blanks comes back empty.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A finite decimal number: "nan" and "inf" are no times or places.
bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The end pointer must have reached the end of the text, so "1.5s" fails although strtod reads
  // 1.5 from it. The finite test also catches overflow such as "1e999". On failure out has still
  // been written.
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

eng::Vec2 ParsePoint(const std::string& rest, int line) {
  std::istringstream in(rest);
  std::string xs, ys, extra;
  double x = 0, y = 0;
  // Reading a third word must fail, so "0.5 0.5 0.5" is refused rather than cut short.
  if (!(in >> xs >> ys) || (in >> extra) || !ParseDouble(xs, x) || !ParseDouble(ys, y)) {
    throw ScriptError{line, "a pointer action needs X and Y"};
  }
  if (x < 0 || x > 1 || y < 0 || y > 1) throw ScriptError{line, "pointer X and Y must be in 0..1"};
  return {static_cast<float>(x), static_cast<float>(y)};
}

eng::Vec2 ParseStick(const std::string& rest, int line) {
  std::istringstream in(rest);
  std::string xs, ys, extra;
  double x = 0, y = 0;
  if (!(in >> xs >> ys) || (in >> extra) || !ParseDouble(xs, x) || !ParseDouble(ys, y) || x < -1 ||
      x > 1 || y < -1 || y > 1) {
    throw ScriptError{line, "pad-stick needs X and Y in -1..1"};
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

// "N X Y": the finger's pointer, then the point.
int ParseFinger(std::string& rest, int line) {
  std::istringstream in(rest);
  std::string n;
  in >> n;
  char* end = nullptr;
  long id = std::strtol(n.c_str(), &end, 10);
  // An empty n needs its own test, since strtol then stops at once on the terminating zero and
  // yields 0, which would pass as finger 0. A number too large for long comes back as the largest
  // long and fails the range test.
  if (n.empty() || *end != '\0' || id < 0 || id >= eng::Input::kMaxPointers) {
    throw ScriptError{line, "a touch action needs a finger 0.." +
                                std::to_string(eng::Input::kMaxPointers - 1) + ", then X and Y"};
  }
  // With no text after the finger, getline leaves rest unchanged; ParsePoint then finds one word
  // where it needs two and throws.
  std::getline(in, rest);
  return static_cast<int>(id);
}

// Expects a suffix that IsPointerAction has accepted: whatever is neither "down" nor "move" counts
// as up.
ScriptAction::Kind PointerKind(const std::string& suffix, bool touch) {
  using K = ScriptAction::Kind;
  if (suffix == "down") return touch ? K::TouchDown : K::PointerDown;
  if (suffix == "move") return touch ? K::TouchMove : K::PointerMove;
  return touch ? K::TouchUp : K::PointerUp;
}

bool IsPointerAction(const std::string& action, const char* prefix) {
  for (const char* suffix : {"down", "move", "up"}) {
    if (action == std::string(prefix) + suffix) return true;
  }
  return false;
}

ScriptAction ParseLine(const std::string& content, int line) {
  std::istringstream in(content);
  std::string timeText, action;
  in >> timeText >> action;
  std::string rest;
  // The argument is the whole remainder of the line, so key names and object paths may contain
  // spaces, as in "Keypad 1".
  std::getline(in, rest);
  rest = Trim(rest);

  ScriptAction a;
  a.line = line;
  if (!ParseDouble(timeText, a.at) || a.at < 0) {
    throw ScriptError{line, "a line must start with a time in seconds, got '" + timeText + "'"};
  }
  auto needKey = [&](ScriptAction::Kind kind) {
    a.kind = kind;
    a.key = eng::Input::KeyFromName(rest);
    if (rest.empty() || a.key == SDL_SCANCODE_UNKNOWN) {
      throw ScriptError{line, "unknown key '" + rest + "'"};
    }
  };
  if (action == "key-down") {
    needKey(ScriptAction::Kind::KeyDown);
  } else if (action == "key-up") {
    needKey(ScriptAction::Kind::KeyUp);
  } else if (action == "key") {
    needKey(ScriptAction::Kind::KeyTap);
  } else if (IsPointerAction(action, "pointer-")) {
    // The 8 is the length of "pointer-", and the 6 below that of "touch-". This branch leaves
    // a.pointer at its default, kMousePointer.
    a.kind = PointerKind(action.substr(8), false);
    a.point = ParsePoint(rest, line);
  } else if (IsPointerAction(action, "touch-")) {
    a.kind = PointerKind(action.substr(6), true);
    a.pointer = ParseFinger(rest, line);
    a.point = ParsePoint(rest, line);
  } else if (action == "tap" || action == "press" || action == "release") {
    if (rest.empty()) throw ScriptError{line, action + " needs the path of a UI object"};
    a.kind = action == "tap"     ? ScriptAction::Kind::Tap
             : action == "press" ? ScriptAction::Kind::Press
                                 : ScriptAction::Kind::Release;
    a.text = rest;
  } else if (action == "pad-add") {
    if (rest.empty()) throw ScriptError{line, "pad-add needs the pad's name"};
    a.kind = ScriptAction::Kind::PadAdd;
    a.text = rest;
  } else if (action == "pad-remove") {
    if (!rest.empty()) throw ScriptError{line, "pad-remove takes no argument"};
    a.kind = ScriptAction::Kind::PadRemove;
  } else if (action == "pad-down" || action == "pad-up" || action == "pad") {
    std::optional<eng::Gamepads::Button> button = eng::Gamepads::ButtonFromName(rest);
    if (!button) throw ScriptError{line, "unknown pad button '" + rest + "'"};
    a.kind = action == "pad-down" ? ScriptAction::Kind::PadDown
             : action == "pad-up" ? ScriptAction::Kind::PadUp
                                  : ScriptAction::Kind::PadTap;
    a.button = *button;
  } else if (action == "pad-stick") {
    a.kind = ScriptAction::Kind::PadStick;
    a.point = ParseStick(rest, line);
  } else if (action == "screenshot") {
    if (rest.empty()) throw ScriptError{line, "screenshot needs a file"};
    a.kind = ScriptAction::Kind::Screenshot;
    a.text = rest;
  } else if (action == "host") {
    std::istringstream args(rest);
    // Object and method are single words, and the argument is whatever follows: "host Obj Done a
    // b" gives the argument "a b". It may be empty, the other two may not.
    args >> a.text >> a.method;
    std::getline(args, a.arg);
    a.arg = Trim(a.arg);
    if (a.text.empty() || a.method.empty()) throw ScriptError{line, "host needs OBJECT METHOD ARG"};
    a.kind = ScriptAction::Kind::Host;
  } else if (action == "quit") {
    if (!rest.empty()) throw ScriptError{line, "quit takes no argument"};
    a.kind = ScriptAction::Kind::Quit;
  } else {
    throw ScriptError{line, action.empty() ? "missing action" : "unknown action '" + action + "'"};
  }
  return a;
}

}  // namespace

std::vector<ScriptAction> ParseScript(const std::string& text) {
  std::vector<ScriptAction> actions;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so that an error names the line as an
    // editor shows it.
    ++line;
    // Without a '#', find returns npos and substr keeps the whole line. A '#' starts a comment
    // wherever it stands, even inside an argument.
    std::string content = Trim(raw.substr(0, raw.find('#')));
    if (content.empty()) continue;
    actions.push_back(ParseLine(content, line));
  }
  // Stability matters because events of one frame are recorded with the same time: a down and an
  // up both stamped 2.5 must stay in the order they were written.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
  return actions;
}

}  // namespace app
