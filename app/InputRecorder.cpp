#include "app/InputRecorder.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>

#include "engine/core/Time.h"

namespace app {
namespace {

// The shortest text that reads back as the same number, so a replayed action lands in the
// very frame it was recorded in.
template <class T>
std::string Exact(T value) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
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
