#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
bool Valid(Input::Key key) {
  return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES;
}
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

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  pointerDown_ = false;
  pointerUp_ = false;
}

void Input::KeyEvent(Key key, bool down) {
  if (!Valid(key)) return;
  if (down && !held_[key]) down_[key] = true;
  if (!down && held_[key]) up_[key] = true;
  held_[key] = down;
}

void Input::PointerEvent(PointerAction action, Vec2 position) {
  pointerPosition_ = position;
  if (action == PointerAction::Down) {
    pointerHeld_ = true;
    pointerDown_ = true;
  } else if (action == PointerAction::Up) {
    pointerHeld_ = false;
    pointerUp_ = true;
  }
}

void Input::Reset() {
  held_.fill(false);
  BeginFrame();
  pointerHeld_ = false;
  pointerPosition_ = {};
  stick_ = {};
}

}  // namespace eng
