/*
 * Advances the scaled and unscaled clocks once per frame, clamping the real step first; a held
 * frame zeroes the scaled step alone.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float realSeconds) {
  inFrame_ = true;
  unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  if (heldFrames_ > 0) {
    --heldFrames_;
    deltaTime_ = 0;
  }
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
}

void Time::HoldFrames(int frames) {
  // The larger count wins and they do not add up: asking for 3 with 5 left keeps 5.
  heldFrames_ = std::max(heldFrames_, frames);
}

void Time::Reset() {
  deltaTime_ = 0;
  unscaledDeltaTime_ = 0;
  time_ = 0;
  unscaledTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  inFixedStep_ = false;
  inFrame_ = false;
  heldFrames_ = 0;
}

}  // namespace eng
