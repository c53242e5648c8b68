#include "app/Frontend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "app/WindowMode.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SdlPtr.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
// Headless frames are drawn at the size a player's window opens with, so screenshots look
// the same as the game.
constexpr int kHeadlessWidth = 1280;
constexpr int kHeadlessHeight = 720;
constexpr int kHeadlessDrawEvery = 30;
// SDL's controller buttons as the engine's pad buttons.
struct PadButton {
  SDL_GameControllerButton sdl;
  eng::Gamepads::Button button;
};
constexpr std::array<PadButton, 14> kPadButtons{{
    {SDL_CONTROLLER_BUTTON_A, eng::Gamepads::Button::A},
    {SDL_CONTROLLER_BUTTON_B, eng::Gamepads::Button::B},
    {SDL_CONTROLLER_BUTTON_X, eng::Gamepads::Button::X},
    {SDL_CONTROLLER_BUTTON_Y, eng::Gamepads::Button::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, eng::Gamepads::Button::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, eng::Gamepads::Button::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, eng::Gamepads::Button::Back},
    {SDL_CONTROLLER_BUTTON_START, eng::Gamepads::Button::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, eng::Gamepads::Button::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, eng::Gamepads::Button::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, eng::Gamepads::Button::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, eng::Gamepads::Button::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, eng::Gamepads::Button::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, eng::Gamepads::Button::DpadRight},
}};

float AxisValue(Sint16 raw) {
  return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

// Plugged-in game controllers (hot plug), opened as they appear and closed when pulled out;
// what they do is the engine's (eng::Gamepads: bindings, the stick, the device last used).
class Gamepads {
 public:
  // Whether the event was a gamepad's.
  bool Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED:
        Open(e.cdevice.which);
        return true;
      case SDL_CONTROLLERDEVICEREMOVED:
        Close(e.cdevice.which);
        return true;
      case SDL_CONTROLLERAXISMOTION:
        Axis(e.caxis);
        return true;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        Button(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
      default:
        return false;
    }
  }

 private:
  void Open(int deviceIndex) {
    eng::SdlPtr<SDL_GameController> pad(SDL_GameControllerOpen(deviceIndex));
    if (!pad) {
      eng::log::Error(std::string("cannot open a gamepad: ") + SDL_GetError());
      return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
    if (pads_.count(id)) return;  // already open (plugged in before start and announced again)
    const char* name = SDL_GameControllerName(pad.get());
    pads_[id] = std::move(pad);
    eng::Gamepads::Added(id, name ? name : "");
  }

  void Close(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    eng::Gamepads::Removed(id);
    pads_.erase(it);
  }

  static void Axis(const SDL_ControllerAxisEvent& a) {
    const float value = AxisValue(a.value);
    switch (a.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX:
        eng::Gamepads::LeftStickX(a.which, value);
        break;
      case SDL_CONTROLLER_AXIS_LEFTY:
        eng::Gamepads::LeftStickY(a.which, value);
        break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        eng::Gamepads::Trigger(a.which, a.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT, value);
        break;
      default:
        break;
    }
  }

  static void Button(const SDL_ControllerButtonEvent& b, bool down) {
    for (const PadButton& known : kPadButtons) {
      if (known.sdl == b.button) eng::Gamepads::ButtonEvent(b.which, known.button, down);
    }
  }

  std::map<SDL_JoystickID, eng::SdlPtr<SDL_GameController>> pads_;
};

// The mouse stands in for a touch (pointer 0): the left button is the finger. Positions are mapped
// from window points to output pixels (they differ on high-DPI screens) and then into the
// letterboxed view, so the game sees 0 .. 1 from the view's top-left corner.
void ForwardMouse(const SDL_Event& e, SDL_Window* window, const eng::Renderer& renderer) {
  bool move = e.type == SDL_MOUSEMOTION;
  // A touch screen's fingers arrive as finger events of their own.
  if ((move ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return;
  if (!move && e.button.button != SDL_BUTTON_LEFT) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  if (ww <= 0 || wh <= 0) return;
  float x = static_cast<float>(move ? e.motion.x : e.button.x);
  float y = static_cast<float>(move ? e.motion.y : e.button.y);
  eng::Vec2 out{x * renderer.outputWidth() / ww, y * renderer.outputHeight() / wh};
  auto action = move                            ? eng::Input::PointerAction::Move
                : e.type == SDL_MOUSEBUTTONDOWN ? eng::Input::PointerAction::Down
                                                : eng::Input::PointerAction::Up;
  eng::Input::PointerEvent(action, renderer.OutputToNormalisedView(out));
}

// Each finger of a touch screen is a pointer of its own (engine/input/Input.h). SDL gives its
// place in 0 .. 1 of the window, mapped into the letterboxed view as the mouse is.
void ForwardFinger(const SDL_TouchFingerEvent& f, Uint32 type, const eng::Renderer& renderer) {
  eng::Vec2 out{f.x * renderer.outputWidth(), f.y * renderer.outputHeight()};
  auto action = type == SDL_FINGERDOWN ? eng::Input::PointerAction::Down
                : type == SDL_FINGERUP ? eng::Input::PointerAction::Up
                                       : eng::Input::PointerAction::Move;
  eng::Input::FingerEvent(f.fingerId, action, renderer.OutputToNormalisedView(out));
}

class WindowFrontend : public Frontend {
 public:
  WindowFrontend(eng::SdlPtr<SDL_Window> window, std::unique_ptr<eng::Renderer> renderer)
      : window_(std::move(window)), renderer_(std::move(renderer)) {}
  ~WindowFrontend() override {
    // Pads and the renderer go before the window, and all of them before the video system.
    gamepads_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  bool PumpEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      Handle(e);
    }
    return true;
  }
  void Present() override {
    renderer_->RenderFrame();
    renderer_->Present();
  }
  bool SaveScreenshot(const std::string& file) override { return renderer_->SavePng(file); }
  bool realTime() const override { return true; }

 private:
  void Handle(const SDL_Event& e) {
    if (gamepads_->Handle(e)) return;
    switch (e.type) {
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
        eng::Input::KeyEvent(e.key.keysym.scancode, true);
        break;
      case SDL_KEYUP:
        eng::Input::KeyEvent(e.key.keysym.scancode, false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        ForwardMouse(e, window_.get(), *renderer_);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        ForwardFinger(e.tfinger, e.type, *renderer_);
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(e.window);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer_->UpdateOutputSize();
        break;
      default:
        break;
    }
  }

  void HandleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        renderer_->UpdateOutputSize();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        eng::Application::SetFocused(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        eng::Application::SetFocused(true);
        break;
      default:
        break;
    }
  }

  void ToggleFullscreen() {
    windowMode_.Toggle();
    renderer_->UpdateOutputSize();
  }

  eng::SdlPtr<SDL_Window> window_;
  WindowMode windowMode_{window_.get()};
  std::unique_ptr<eng::Renderer> renderer_;
  std::unique_ptr<Gamepads> gamepads_ = std::make_unique<Gamepads>();
};

// No window and no display: frames are drawn into an off-screen surface by SDL's software
// renderer, so screenshots work anywhere. A busy 1280 x 720 frame still costs several
// milliseconds there, many times a game step, so a headless run (as fast as possible) draws
// only every kHeadlessDrawEvery-th frame, enough to exercise the drawing; a screenshot draws
// the frame it is taken in if that one was skipped, so screenshots are exact.
class HeadlessFrontend : public Frontend {
 public:
  HeadlessFrontend(int width, int height) {
    std::string why;
    renderer_ = eng::Renderer::Headless(width, height, why);
    if (!renderer_) eng::log::Error("no off-screen renderer (" + why + "); nothing is drawn");
  }

  bool PumpEvents() override { return true; }
  void Present() override {
    if (renderer_ && eng::Time::frameCount() % kHeadlessDrawEvery == 0) Draw();
  }
  bool SaveScreenshot(const std::string& file) override {
    if (!renderer_) {
      eng::log::Error("no renderer; screenshot not written: " + file);
      return false;
    }
    if (drawnAt_ != eng::Time::frameCount()) Draw();
    return renderer_->SavePng(file);
  }
  bool realTime() const override { return false; }

 private:
  void Draw() {
    renderer_->RenderFrame();
    drawnAt_ = eng::Time::frameCount();
  }

  std::unique_ptr<eng::Renderer> renderer_;
  int64_t drawnAt_ = -1;
};

}  // namespace

std::unique_ptr<Frontend> MakeWindowFrontend(std::string& error, int width, int height) {
  // Phones hold the game sideways; desktops ignore the hint.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // Touches come as finger events, one pointer each; no mouse is made up from them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  eng::SdlPtr<SDL_Window> window(SDL_CreateWindow(
      "Windfist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width > 0 ? width : kWindowWidth,
      height > 0 ? height : kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  auto renderer = eng::Renderer::ForWindow(window.get(), error);
  if (!renderer) {
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  return std::make_unique<WindowFrontend>(std::move(window), std::move(renderer));
}

std::unique_ptr<Frontend> MakeHeadlessFrontend(int width, int height) {
  return std::make_unique<HeadlessFrontend>(width > 0 ? width : kHeadlessWidth,
                                            height > 0 ? height : kHeadlessHeight);
}

}  // namespace app
