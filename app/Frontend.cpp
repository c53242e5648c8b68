#include "app/Frontend.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace app {
namespace {

void ForwardEvent(const SDL_Event& e, int width, int height) {
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat) eng::Input::KeyEvent(e.key.keysym.scancode, true);
      break;
    case SDL_KEYUP:
      eng::Input::KeyEvent(e.key.keysym.scancode, false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
      int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
      eng::Vec2 p{width > 0 ? static_cast<float>(x) / width : 0,
                  height > 0 ? static_cast<float>(y) / height : 0};
      auto action = e.type == SDL_MOUSEBUTTONDOWN ? eng::Input::PointerAction::Down
                    : e.type == SDL_MOUSEBUTTONUP ? eng::Input::PointerAction::Up
                                                  : eng::Input::PointerAction::Move;
      if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        if (e.button.button != SDL_BUTTON_LEFT) break;
      }
      eng::Input::PointerEvent(action, p);
      break;
    }
    default:
      break;
  }
}

class WindowFrontend : public Frontend {
 public:
  WindowFrontend(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window), renderer_(renderer) {}
  ~WindowFrontend() override {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool PumpEvents() override {
    SDL_Event e;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      ForwardEvent(e, w, h);
    }
    return true;
  }
  void Present() override {
    SDL_SetRenderDrawColor(renderer_, 232, 220, 196, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }
  bool SaveScreenshot(const std::string& file) override {
    eng::log::Error("screenshots need the renderer; not written: " + file);
    return false;
  }
  bool realTime() const override { return true; }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

class HeadlessFrontend : public Frontend {
 public:
  bool PumpEvents() override { return true; }
  void Present() override {}
  bool SaveScreenshot(const std::string& file) override {
    eng::log::Error("screenshots need the renderer; not written: " + file);
    return false;
  }
  bool realTime() const override { return false; }
};

}  // namespace

std::unique_ptr<Frontend> MakeWindowFrontend(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Windfist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<WindowFrontend>(window, renderer);
}

std::unique_ptr<Frontend> MakeHeadlessFrontend() {
  return std::make_unique<HeadlessFrontend>();
}

}  // namespace app
