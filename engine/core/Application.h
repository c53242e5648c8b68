#pragma once

#include <cstdint>

namespace eng {

// What the game hears of the program around it: a request to end the program (the exit
// button, the host's exit callback), and whether the window has the player's focus. The
// program's loop ends after the frame in which a quit was asked for; the front end reports
// focus changes.
class Application {
 public:
  static void Quit();
  static bool quitRequested() { return quitRequested_; }

  static void SetFocused(bool focused);
  static bool focused() { return focused_; }
  // True during the one frame whose events reported the loss of focus (events are read before
  // the frame runs), so a component's Update sees it once.
  static bool focusLostThisFrame();

  // Back to a fresh program: no quit asked for, focused (tests).
  static void Reset();

 private:
  static inline bool quitRequested_ = false;
  static inline bool focused_ = true;
  static inline int64_t focusLostFrame_ = -1;
};

}  // namespace eng
