#pragma once

#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

// Keys and pointers as the game reads them each frame. Real events (SDL) and scripted ones
// take the same path: KeyEvent, PointerEvent and FingerEvent. A frame begins with BeginFrame,
// which forgets the presses and releases of the frame before.
//
// Pointers: one per finger on the screen, so a thumb on the stick and a finger on a button act
// at once. Pointer 0 is the mouse on the desktop (the left button is its finger); the fingers
// of a touch screen take the free pointers from 1 on while they touch.
class Input {
 public:
  using Key = SDL_Scancode;
  // What the player pressed last: a finger or the mouse (touch), the keyboard, or a gamepad.
  // The HUD shows the prompts of that device. A run starts on touch.
  enum class Device { Touch, Keyboard, Pad };

  static bool GetKey(Key key);      // held
  static bool GetKeyDown(Key key);  // pressed this frame
  static bool GetKeyUp(Key key);    // released this frame
  // A key by its SDL name ("G", "Keypad 1", "Left", "Space"); SDL_SCANCODE_UNKNOWN if unknown.
  static Key KeyFromName(const std::string& name);

  // The axes "Horizontal" and "Vertical" in -1 .. 1 (right and up positive).
  static float GetAxis(const std::string& axis);
  static float GetAxisRaw(const std::string& axis);

  // Pointer 0 and up to nine fingers.
  static constexpr int kMaxPointers = 10;
  static constexpr int kMousePointer = 0;
  struct Pointer {
    Vec2 position;      // normalised view coordinates: 0 .. 1 from the top-left corner
    bool held = false;  // touching
    bool down = false;  // touched down this frame
    bool up = false;    // lifted this frame
  };
  // A pointer by id; an id out of range reads as a pointer that never touched.
  static const Pointer& GetPointer(int id);

  // Pointer 0 (the mouse), for code that follows a single pointer.
  static bool PointerHeld() { return GetPointer(kMousePointer).held; }
  static bool PointerDown() { return GetPointer(kMousePointer).down; }
  static bool PointerUp() { return GetPointer(kMousePointer).up; }
  static Vec2 PointerPosition() { return GetPointer(kMousePointer).position; }

  static void BeginFrame();
  // A key from the keyboard, or pressed on its behalf by another device (a pad's button).
  static void KeyEvent(Key key, bool down, Device from = Device::Keyboard);
  enum class PointerAction { Down, Move, Up };
  // An event of one pointer by id (ignored out of range); the first form is pointer 0's.
  static void PointerEvent(PointerAction action, Vec2 normalisedPosition);
  static void PointerEvent(int id, PointerAction action, Vec2 normalisedPosition);
  // An event of a touch screen's finger by the platform's id for it. A finger touching down
  // takes the lowest free pointer from 1 on (one not lifted this frame if it can), keeps it
  // while it touches and gives it back when it lifts. Returns that pointer, or -1 when the
  // event is ignored: every finger pointer is taken, or a move or lift of an unknown finger.
  static int FingerEvent(int64_t finger, PointerAction action, Vec2 normalisedPosition);

  // Who hears every key that changes state and every pointer event, from whatever source (the
  // platform, a script, the autoplay bot), as it is applied: a recorder of the run's input.
  // Empty functions: nobody.
  struct Observer {
    std::function<void(Key key, bool down)> key;
    std::function<void(int pointer, PointerAction action, Vec2 position)> pointer;
  };
  static void SetObserver(Observer observer) { observer_ = std::move(observer); }

  // A gamepad's left stick in -1 .. 1 (y up), added to the keyboard's axes.
  static void SetStick(Vec2 stick) { stick_ = stick; }
  static Device LastDevice() { return lastDevice_; }
  // A press of that device (a key down, a pointer down, a pad's button or stick push).
  static void NoteDevice(Device device) { lastDevice_ = device; }
  static void Reset();

 private:
  static int FreeFingerPointer();

  static inline std::array<bool, SDL_NUM_SCANCODES> held_{};
  static inline std::array<bool, SDL_NUM_SCANCODES> down_{};
  static inline std::array<bool, SDL_NUM_SCANCODES> up_{};
  static inline Vec2 stick_{};
  static inline Observer observer_;
  static inline Device lastDevice_ = Device::Touch;
};

}  // namespace eng
