/*
 * Holds the keys, pointers and stick as static state that event calls write and the game's queries
 * read. KeyEvent and PointerEvent change the held state at once and set down and up marks that
 * last until the next BeginFrame, which therefore has to run before a frame's new events are fed
 * in. FingerEvent maps the platform's finger ids to pointers and hands over to PointerEvent. An
 * observer is called before the state changes.
 */
#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool Valid(Input::Key key) {
  return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES;
}

struct Finger {
  int64_t id = 0;
  bool touching = false;
};

std::array<Input::Pointer, Input::kMaxPointers> pointers_{};
// The finger on each pointer (index = pointer id; pointer 0 is never a finger's).
std::array<Finger, Input::kMaxPointers> fingers_{};

}  // namespace

bool Input::GetKey(Key key) {
  return Valid(key) && held_[key];
}
bool Input::GetKeyDown(Key key) {
  return Valid(key) && down_[key];
}
bool Input::GetKeyUp(Key key) {
  return Valid(key) && up_[key];
}

Input::Key Input::KeyFromName(const std::string& name) {
  return SDL_GetScancodeFromName(name.c_str());
}

float Input::GetAxisRaw(const std::string& axis) {
  float keys = 0;
  if (axis == "Horizontal") {
    if (GetKey(SDL_SCANCODE_RIGHT) || GetKey(SDL_SCANCODE_D)) keys += 1;
    if (GetKey(SDL_SCANCODE_LEFT) || GetKey(SDL_SCANCODE_A)) keys -= 1;
    return std::clamp(keys + stick_.x, -1.0f, 1.0f);
  }
  if (axis == "Vertical") {
    if (GetKey(SDL_SCANCODE_UP) || GetKey(SDL_SCANCODE_W)) keys += 1;
    if (GetKey(SDL_SCANCODE_DOWN) || GetKey(SDL_SCANCODE_S)) keys -= 1;
    return std::clamp(keys + stick_.y, -1.0f, 1.0f);
  }
  return 0;
}

float Input::GetAxis(const std::string& axis) {
  return GetAxisRaw(axis);
}

const Input::Pointer& Input::GetPointer(int id) {
  static const Pointer none;
  return id >= 0 && id < kMaxPointers ? pointers_[id] : none;
}

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  for (Pointer& p : pointers_) {
    p.down = false;
    p.up = false;
  }
}

void Input::KeyEvent(Key key, bool down, Device from) {
  if (!Valid(key)) return;
  // Compared before held_ changes, so a key repeat is not reported.
  if (observer_.key && down != held_[key]) observer_.key(key, down);
  if (down) lastDevice_ = from;
  // A repeat sets no second press. A key pressed and released within one frame ends with both
  // marks set and held_ false, so GetKeyDown still sees the tap.
  if (down && !held_[key]) down_[key] = true;
  if (!down && held_[key]) up_[key] = true;
  held_[key] = down;
}

void Input::PointerEvent(PointerAction action, Vec2 position) {
  PointerEvent(kMousePointer, action, position);
}

void Input::PointerEvent(int id, PointerAction action, Vec2 position) {
  if (id < 0 || id >= kMaxPointers) return;
  if (observer_.pointer) observer_.pointer(id, action, position);
  Pointer& p = pointers_[id];
  p.position = position;
  if (action == PointerAction::Down) {
    p.held = true;
    p.down = true;
    lastDevice_ = Device::Touch;
  } else if (action == PointerAction::Up) {
    p.held = false;
    p.up = true;
  }
}

int Input::FreeFingerPointer() {
  // A pointer lifted this frame still has its release to deliver: take it only when no other
  // is free.
  int lifted = -1;
  // With pointer 1 touching, 2 lifted this frame and 3 free, this returns 3; pointer 2 is taken
  // only when 3 to 9 are busy or lifted too. The held check also passes over pointers pressed
  // directly through PointerEvent.
  for (int id = kMousePointer + 1; id < kMaxPointers; ++id) {
    if (fingers_[id].touching || pointers_[id].held) continue;
    if (!pointers_[id].up) return id;
    if (lifted < 0) lifted = id;
  }
  return lifted;
}

int Input::FingerEvent(int64_t finger, PointerAction action, Vec2 position) {
  int id = -1;
  for (int i = kMousePointer + 1; i < kMaxPointers; ++i) {
    if (fingers_[i].touching && fingers_[i].id == finger) id = i;
  }
  if (action == PointerAction::Down) {
    // A finger seen touching down twice keeps its pointer (and presses again).
    if (id < 0) id = FreeFingerPointer();
    if (id < 0) return -1;
    fingers_[id] = {finger, true};
  }
  if (id < 0) return -1;
  // The finger lets go of its pointer here, but the up mark set next makes FreeFingerPointer avoid
  // it until BeginFrame.
  if (action == PointerAction::Up) fingers_[id].touching = false;
  PointerEvent(id, action, position);
  return id;
}

// The observer stays set and is not told of the keys let go here.
void Input::Reset() {
  held_.fill(false);
  BeginFrame();
  pointers_.fill({});
  fingers_.fill({});
  stick_ = {};
  lastDevice_ = Device::Touch;
}

}  // namespace eng
