#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/input/Input.h"

namespace eng {

// The plugged-in gamepads. A pad adds no controls of its own: its buttons press keyboard keys
// through a table of bindings (button to key), so everything a key does works from a pad. Each
// pad name has its own table (the game keeps the player's rebinding per pad name and hands it
// over with SetBindings); a name without one uses DefaultBindings. The left stick feeds the
// engine's stick (Input::SetStick) with a dead zone.
//
// The window frontend reports real pads (SDL game controllers, hot plug); scripted runs report
// pads of their own through the same calls. Added and removed are logged (`gamepad.added`,
// `gamepad.removed`, with the pad's name) and raised as events.
class Gamepads {
 public:
  enum class Button {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
  };
  static constexpr int kButtonCount = 16;
  using Bindings = std::array<Input::Key, kButtonCount>;  // by button; UNKNOWN: presses nothing

  // Stick travel below this share of the range reads as centred (worn sticks rest off centre).
  static constexpr float kStickDeadZone = 0.25f;
  // A trigger pulled past this share of its travel counts as pressed.
  static constexpr float kTriggerPressed = 0.5f;

  // Short names as printed on Xbox-style pads: "A", "LB", "RT", "Start", "Up".
  static const char* ButtonName(Button button);
  static std::optional<Button> ButtonFromName(const std::string& name);

  // The table of a pad whose name has none of its own; it presses nothing until the game sets
  // it (the game knows which key each button plays).
  static const Bindings& DefaultBindings() { return Defaults(); }
  static void SetDefaultBindings(const Bindings& bindings) { Defaults() = bindings; }
  // The table for pads of that name, now and whenever one is plugged in later.
  static void SetBindings(const std::string& padName, const Bindings& bindings);
  static const Bindings& BindingsOf(const std::string& padName);

  // Reports of a pad by the platform's id for it.
  static void Added(int id, const std::string& name);
  static void Removed(int id);
  static void ButtonEvent(int id, Button button, bool down);
  // A stick axis or a trigger in -1 .. 1 (triggers 0 .. 1), y down as the platform gives it.
  static void LeftStickX(int id, float value);
  static void LeftStickY(int id, float value);
  static void Trigger(int id, bool left, float value);

  static int connectedCount() { return static_cast<int>(pads_.size()); }
  // The name of the pad pressed last, else the one plugged in last; empty without pads.
  static const std::string& currentName() { return current_; }

  // The next button pressed on any pad goes to `handler` instead of pressing its key (the
  // rebinding screen waits for it this way). A second call replaces the first.
  static void CaptureNextButton(std::function<void(const std::string& padName, Button)> handler);
  static void CancelCapture() { capture_ = nullptr; }
  static bool capturing() { return static_cast<bool>(capture_); }

  // Raised with the pad's name after it is added or removed.
  static Multicast<std::string>& onAdded();
  static Multicast<std::string>& onRemoved();

  // No pads, no capture, no tables of pad names (tests); the default table stays.
  static void Reset();

  // A raw stick value with the dead zone applied and rescaled to start from 0 past it.
  static float StickValue(float raw);

 private:
  struct Pad {
    std::string name;
    std::array<Input::Key, kButtonCount> pressedKey{};  // the key each held button pressed
    Vec2 stick;
    std::array<bool, 2> triggerPulled{};  // left, right
  };
  static Bindings& Defaults();
  static Pad* Find(int id);
  static void PressButton(Pad& pad, Button button, bool down);
  static void Release(Pad& pad);
  static void FeedStick(const Pad& pad);

  static inline std::map<int, Pad> pads_;
  static inline std::map<std::string, Bindings> bindings_;  // by pad name
  static inline std::string current_;
  static inline std::function<void(const std::string&, Button)> capture_;
};

}  // namespace eng
