#pragma once

#include <SDL.h>

namespace app {

// The window's fullscreen switch (F11). Fullscreen is a borderless window over the whole
// display the window is on, and back is the bordered window at its old place and size: every
// step is a real move and resize of the window, so the size the renderer reads is always the
// size the window has. (SDL's own fullscreen reports the display's size at once even where no
// window manager grants it, as under Xvfb, and the picture is then drawn for a window it does
// not have.)
class WindowMode {
 public:
  explicit WindowMode(SDL_Window* window) : window_(window) {}

  void Toggle();
  bool fullscreen() const { return fullscreen_; }

 private:
  void Enter();
  void Leave();

  SDL_Window* window_;
  bool fullscreen_ = false;
  SDL_Rect windowed_{};  // where the window was before it went fullscreen
};

}  // namespace app
