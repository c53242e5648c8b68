#include "app/InputScript.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace app {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

eng::Vec2 ParsePoint(const std::string& rest, int line) {
  std::istringstream in(rest);
  std::string xs, ys, extra;
  double x = 0, y = 0;
  if (!(in >> xs >> ys) || (in >> extra) || !ParseDouble(xs, x) || !ParseDouble(ys, y)) {
    throw ScriptError{line, "a pointer action needs X and Y"};
  }
  if (x < 0 || x > 1 || y < 0 || y > 1) throw ScriptError{line, "pointer X and Y must be in 0..1"};
  return {static_cast<float>(x), static_cast<float>(y)};
}

ScriptAction ParseLine(const std::string& content, int line) {
  std::istringstream in(content);
  std::string timeText, action;
  in >> timeText >> action;
  std::string rest;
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
  } else if (action == "pointer-down" || action == "pointer-move" || action == "pointer-up") {
    a.kind = action == "pointer-down"   ? ScriptAction::Kind::PointerDown
             : action == "pointer-move" ? ScriptAction::Kind::PointerMove
                                        : ScriptAction::Kind::PointerUp;
    a.point = ParsePoint(rest, line);
  } else if (action == "screenshot") {
    if (rest.empty()) throw ScriptError{line, "screenshot needs a file"};
    a.kind = ScriptAction::Kind::Screenshot;
    a.text = rest;
  } else if (action == "host") {
    std::istringstream args(rest);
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
    ++line;
    std::string content = Trim(raw.substr(0, raw.find('#')));
    if (content.empty()) continue;
    actions.push_back(ParseLine(content, line));
  }
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
  return actions;
}

}  // namespace app
