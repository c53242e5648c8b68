#pragma once

#include <SDL_scancode.h>

#include <array>
#include <string>

#include "engine/core/Math.h"

namespace eng {

// Keys and the primary pointer as the game reads them each frame. Real events (SDL) and
// scripted ones take the same path: KeyEvent and PointerEvent. A frame begins with BeginFrame,
// which forgets the presses and releases of the frame before.
class Input {
 public:
  using Key = SDL_Scancode;

  static bool GetKey(Key key);      // held
  static bool GetKeyDown(Key key);  // pressed this frame
  static bool GetKeyUp(Key key);    // released this frame
  // A key by its SDL name ("G", "Keypad 1", "Left", "Space"); SDL_SCANCODE_UNKNOWN if unknown.
  static Key KeyFromName(const std::string& name);

  // The axes "Horizontal" and "Vertical" in -1 .. 1 (right and up positive).
  static float GetAxis(const std::string& axis);
  static float GetAxisRaw(const std::string& axis);

  // The primary pointer (the mouse, or the first touch), in normalised view coordinates:
  // 0 .. 1 from the top-left corner.
  static bool PointerHeld() { return pointerHeld_; }
  static bool PointerDown() { return pointerDown_; }
  static bool PointerUp() { return pointerUp_; }
  static Vec2 PointerPosition() { return pointerPosition_; }

  static void BeginFrame();
  static void KeyEvent(Key key, bool down);
  enum class PointerAction { Down, Move, Up };
  static void PointerEvent(PointerAction action, Vec2 normalisedPosition);
  // A gamepad's left stick in -1 .. 1 (y up), added to the keyboard's axes.
  static void SetStick(Vec2 stick) { stick_ = stick; }
  static void Reset();

 private:
  static inline std::array<bool, SDL_NUM_SCANCODES> held_{};
  static inline std::array<bool, SDL_NUM_SCANCODES> down_{};
  static inline std::array<bool, SDL_NUM_SCANCODES> up_{};
  static inline bool pointerHeld_ = false;
  static inline bool pointerDown_ = false;
  static inline bool pointerUp_ = false;
  static inline Vec2 pointerPosition_{};
  static inline Vec2 stick_{};
};

}  // namespace eng
