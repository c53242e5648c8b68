/*
 * Keeps the quit request and window focus in static state.
 */
#include "engine/core/Application.h"

#include "engine/core/Time.h"

namespace eng {

void Application::Quit() {
  quitRequested_ = true;
}

void Application::SetFocused(bool focused) {
  // Only a change to unfocused is stamped; a repeated report keeps the first frame.
  if (focused_ && !focused) focusLostFrame_ = Time::frameCount();
  focused_ = focused;
}

bool Application::focusLostThisFrame() {
  return focusLostFrame_ >= 0 && focusLostFrame_ == Time::frameCount();
}

void Application::Reset() {
  quitRequested_ = false;
  focused_ = true;
  focusLostFrame_ = -1;
}

}  // namespace eng
