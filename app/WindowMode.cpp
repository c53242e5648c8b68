/*
 * Switches the window by plain SDL calls, with fullscreen_ recording which way the next Toggle
 * goes.
 */
#include "app/WindowMode.h"

#include <string>

#include "engine/core/Log.h"

namespace app {

void WindowMode::Toggle() {
  if (fullscreen_) {
    Leave();
  } else {
    Enter();
  }
}

void WindowMode::Enter() {
  SDL_Rect display{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  // A failed lookup returns before the window is touched, so the next Toggle tries again.
  if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) {
    eng::log::Error(std::string("cannot go fullscreen: ") + SDL_GetError());
    return;
  }
  // Read before the resize below, as Leave restores from these values alone.
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  fullscreen_ = true;
}

void WindowMode::Leave() {
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  fullscreen_ = false;
}

}  // namespace app
