#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace eng {

// Runs every live tween once a frame in the frame phase, each with scaled or unscaled frame
// time as it asks. It joins the world the first time a tween is added. A tween added while the
// tweens run (from a callback) starts moving in the next frame.
class Tweens : public System {
 public:
  // After the animators, so a tween started by an animation event moves in the same frame.
  static constexpr int kOrder = 110;

  static Tweens& Instance();

  int Order() const override { return kOrder; }
  void Frame() override;
  void Clear() override;

  void Add(TweenPtr tween);
  // Kills every tween bound to the object (with complete, each jumps to its end first).
  // Returns how many.
  int Kill(const GameObject& target, bool complete = false);
  bool IsTweening(const GameObject& target) const;
  // Live tweens, kept ones included.
  size_t count() const;

 private:
  // Killed, or run by a sequence from now on.
  static bool Gone(const TweenPtr& tween);
  static void Step(Tween& tween, float dt);

  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> added_;
  bool running_ = false;
};

}  // namespace eng
