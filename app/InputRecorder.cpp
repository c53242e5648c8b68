/*
 * Turns a running game's input into a text file that ParseScript can read back. The constructor
 * opens the file and hooks an observer into eng::Input; from then on key and pointer events arrive
 * through Key and Pointer, while host callbacks come in by a direct call to Host. They all end in
 * Line, which puts the current unscaled time in front. Stop, called by the destructor at the
 * latest, unhooks the observer and writes the closing line.
 */
#include "app/InputRecorder.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Time.h"

namespace app {
namespace {

// The shortest text that reads back (as a script's reader reads it, strtod) as the same number,
// so a replayed action lands in the very frame it was recorded in. (The web's C++ library has no
// to_chars for floating-point values.)
template <class T>
std::string Exact(T value) {
  char text[64] = "0";
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // Comparing after the cast back to T keeps the text short: 0.1f stops at one digit as "0.1",
    // although the double 0.1 differs from 0.1f.
    if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
  }
  return text;
}

const char* ActionName(eng::Input::PointerAction action) {
  switch (action) {
    case eng::Input::PointerAction::Down:
      return "down";
    case eng::Input::PointerAction::Move:
      return "move";
    case eng::Input::PointerAction::Up:
      return "up";
  }
  return "move";
}

}  // namespace

InputRecorder::InputRecorder(const std::string& file, const std::string& replayCommand)
    : out_(file, std::ios::out | std::ios::trunc) {
  if (!out_) return;
  out_ << "# The input of a windfist run, recorded with --record. Played back with a copy of the\n"
          "# data folder as it was when the run began:\n#   "
       << replayCommand << "\n";
  // Both lambdas hold this, so the observer has to be cleared, as Stop does, before the recorder
  // is gone.
  eng::Input::SetObserver({[this](eng::Input::Key key, bool down) { Key(key, down); },
                           [this](int pointer, eng::Input::PointerAction action,
                                  eng::Vec2 position) { Pointer(pointer, action, position); }});
}

InputRecorder::~InputRecorder() {
  Stop();
}

void InputRecorder::Host(const std::string& object, const std::string& method,
                         const std::string& arg) {
  Line("host " + object + " " + method + " " + arg);
}

void InputRecorder::Stop() {
  if (stopped_) return;
  eng::Input::SetObserver({});
  // Has to come before stopped_ is set, because Line drops everything after that.
  Line("quit");
  stopped_ = true;
  out_.flush();
}

void InputRecorder::Key(eng::Input::Key key, bool down) {
  const char* name = SDL_GetScancodeName(key);
  if (!name || !*name) return;  // a key a script cannot name
  Line(std::string(down ? "key-down " : "key-up ") + name);
}

void InputRecorder::Pointer(int pointer, eng::Input::PointerAction action, eng::Vec2 position) {
  // ParsePoint refuses a script over a single coordinate outside 0..1, so a position past the edge
  // is recorded at the edge: 1.2 becomes 1.
  const float x = std::clamp(position.x, 0.0f, 1.0f);
  const float y = std::clamp(position.y, 0.0f, 1.0f);
  const std::string place = Exact(x) + " " + Exact(y);
  if (pointer == eng::Input::kMousePointer) {
    Line(std::string("pointer-") + ActionName(action) + " " + place);
  } else {
    Line(std::string("touch-") + ActionName(action) + " " + std::to_string(pointer) + " " + place);
  }
}

void InputRecorder::Line(const std::string& action) {
  if (stopped_ || !out_) return;
  out_ << Exact(eng::Time::unscaledTime()) << " " << action << "\n";
}

}  // namespace app
