#pragma once

#include <cstdint>

namespace eng {

// Game time. Scaled time stops while the time scale is 0 (pause) and stretches while it is
// below 1 (slow motion); unscaled time always follows the frames.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame never advances game time by more than this, so a stall does not fling fighters
  // through walls or fire a burst of physics steps.
  static constexpr float kMaximumDeltaTime = 0.1f;

  static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static int64_t frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static bool inFixedStep() { return inFixedStep_; }
  // Whether a frame is running now (false between frames: in tests and at start-up).
  static bool inFrame() { return inFrame_; }
  // The next `frames` frames advance no game time at all (a hit-stop): scaled time, physics
  // steps, timers and tweens on game time stand still while unscaled time and input go on. A
  // hold asked for while one runs lasts to the later of the two ends.
  static void HoldFrames(int frames);
  static int heldFrames() { return heldFrames_; }

  // Driven by the world's frame loop.
  static void BeginFrame(float realSeconds);
  static void EndFrame() {
    ++frameCount_;
    inFrame_ = false;
  }
  static void SetInFixedStep(bool on) { inFixedStep_ = on; }
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline bool inFixedStep_ = false;
  static inline bool inFrame_ = false;
  static inline int heldFrames_ = 0;
};

}  // namespace eng
