/*
 * Turns the reports of pads into key events and a stick value for Input, so that game code reads
 * only keys and axes. Buttons and triggers both end in PressButton, which looks up the binding for
 * the pad's name, presses that key and remembers it in the pad until the release. Stick values are
 * kept per pad, but Input has a single stick, so the pad that reported last sets it. A pad has to
 * be announced through Added first, since reports for an unknown id are dropped. The state is
 * static and has no lock.
 */
#include "engine/input/Gamepads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

// In the order of the Button enum: ButtonName indexes with the enum value and ButtonFromName casts
// the index back.
constexpr std::array<const char*, Gamepads::kButtonCount> kNames = {
    "A",    "B",     "X",  "Y",  "LB", "RB",   "LT",   "RT",
    "Back", "Start", "LS", "RS", "Up", "Down", "Left", "Right"};

size_t Index(Gamepads::Button button) {
  return static_cast<size_t>(button);
}

}  // namespace

const char* Gamepads::ButtonName(Button button) {
  return kNames[Index(button)];
}

std::optional<Gamepads::Button> Gamepads::ButtonFromName(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<Button>(i);
  }
  return std::nullopt;
}

Gamepads::Bindings& Gamepads::Defaults() {
  static Bindings defaults = [] {
    Bindings none;
    none.fill(SDL_SCANCODE_UNKNOWN);
    return none;
  }();
  return defaults;
}

void Gamepads::SetBindings(const std::string& padName, const Bindings& bindings) {
  bindings_[padName] = bindings;
}

// The reference points into the live table, so it must not be kept across a Reset, which destroys
// the named tables.
const Gamepads::Bindings& Gamepads::BindingsOf(const std::string& padName) {
  auto it = bindings_.find(padName);
  return it == bindings_.end() ? Defaults() : it->second;
}

Multicast<std::string>& Gamepads::onAdded() {
  static Multicast<std::string> event;
  return event;
}

Multicast<std::string>& Gamepads::onRemoved() {
  static Multicast<std::string> event;
  return event;
}

Gamepads::Pad* Gamepads::Find(int id) {
  auto it = pads_.find(id);
  return it == pads_.end() ? nullptr : &it->second;
}

void Gamepads::Added(int id, const std::string& name) {
  if (Find(id)) return;  // announced again (plugged in before the start)
  Pad& pad = pads_[id];
  pad.name = name.empty() ? "unknown" : name;
  pad.pressedKey.fill(SDL_SCANCODE_UNKNOWN);
  current_ = pad.name;
  log::Event("gamepad.added", {{"name", pad.name}});
  onAdded().Raise(nullptr, "gamepad added", pad.name);
}

void Gamepads::Removed(int id) {
  Pad* pad = Find(id);
  if (!pad) return;
  // Nothing stays held by a pad that is gone.
  Release(*pad);
  // Copied because the erase destroys the pad, while the name is still needed for the log and the
  // event.
  const std::string name = pad->name;
  pads_.erase(id);
  // Centred first for the case that no pad is left; otherwise the remaining pads are fed in id
  // order and the highest id has the last word.
  Input::SetStick({});
  for (auto& [otherId, other] : pads_) FeedStick(other);
  if (current_ == name && pads_.empty()) current_.clear();
  if (!pads_.empty() && current_ == name) current_ = pads_.rbegin()->second.name;
  log::Event("gamepad.removed", {{"name", name}});
  onRemoved().Raise(nullptr, "gamepad removed", name);
}

// Goes through PressButton instead of just clearing the table, so that Input gets a key release
// for each held key.
void Gamepads::Release(Pad& pad) {
  for (size_t i = 0; i < pad.pressedKey.size(); ++i) {
    if (pad.pressedKey[i] != SDL_SCANCODE_UNKNOWN) PressButton(pad, static_cast<Button>(i), false);
  }
}

void Gamepads::ButtonEvent(int id, Button button, bool down) {
  if (Pad* pad = Find(id)) PressButton(*pad, button, down);
}

void Gamepads::PressButton(Pad& pad, Button button, bool down) {
  Input::Key& pressed = pad.pressedKey[Index(button)];
  if (down) {
    if (pressed != SDL_SCANCODE_UNKNOWN) return;  // already held
    current_ = pad.name;
    Input::NoteDevice(Input::Device::Pad);
    if (capture_) {
      // Taken by the rebinding screen; the handler may capture again.
      auto handler = std::exchange(capture_, nullptr);
      handler(pad.name, button);
      return;
    }
    pressed = BindingsOf(pad.name)[Index(button)];
    if (pressed != SDL_SCANCODE_UNKNOWN) Input::KeyEvent(pressed, true, Input::Device::Pad);
  } else if (pressed != SDL_SCANCODE_UNKNOWN) {
    // The key this button pressed, even if the binding changed meanwhile.
    Input::KeyEvent(pressed, false, Input::Device::Pad);
    pressed = SDL_SCANCODE_UNKNOWN;
  }
}

// Rescaling avoids a jump at the edge of the dead zone: 0.25 gives 0, 0.625 gives (0.625 - 0.25) /
// 0.75 = 0.5, and 1 still gives 1. The sign is put back at the end, so -0.625 gives -0.5.
float Gamepads::StickValue(float raw) {
  float v = std::clamp(raw, -1.0f, 1.0f);
  if (std::fabs(v) < kStickDeadZone) return 0;
  float sign = v < 0 ? -1.0f : 1.0f;
  return sign * (std::fabs(v) - kStickDeadZone) / (1 - kStickDeadZone);
}

void Gamepads::FeedStick(const Pad& pad) {
  Input::SetStick(pad.stick);
}

void Gamepads::LeftStickX(int id, float value) {
  Pad* pad = Find(id);
  if (!pad) return;
  pad->stick.x = StickValue(value);
  if (pad->stick.x != 0) Input::NoteDevice(Input::Device::Pad);
  FeedStick(*pad);
}

void Gamepads::LeftStickY(int id, float value) {
  Pad* pad = Find(id);
  if (!pad) return;
  pad->stick.y = -StickValue(value);  // the platform's y is down
  if (pad->stick.y != 0) Input::NoteDevice(Input::Device::Pad);
  FeedStick(*pad);
}

void Gamepads::Trigger(int id, bool left, float value) {
  Pad* pad = Find(id);
  if (!pad) return;
  // A trigger reports every bit of its travel: only crossing the mark presses or releases.
  bool& wasPulled = pad->triggerPulled[left ? 0 : 1];
  // Exactly the mark is not yet a pull: reports of 0.5, 0.6 and 0.8 press once, at 0.6.
  const bool pulled = value > kTriggerPressed;
  if (pulled == wasPulled) return;
  wasPulled = pulled;
  PressButton(*pad, left ? Button::LeftTrigger : Button::RightTrigger, pulled);
}

void Gamepads::CaptureNextButton(std::function<void(const std::string&, Button)> handler) {
  capture_ = std::move(handler);
}

void Gamepads::Reset() {
  pads_.clear();
  bindings_.clear();
  current_.clear();
  capture_ = nullptr;
}

}  // namespace eng
