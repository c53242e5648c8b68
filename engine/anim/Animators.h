#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/System.h"

namespace eng {

class Animator;

// Advances every enabled animator once a frame, in the frame phase (after the components'
// Update, the timers and the routines), with scaled or unscaled frame time as each animator
// asks. It joins the world the first time an animator is enabled.
class Animators : public System {
 public:
  // Animators run before the tweens, so a tween started by an animation event moves in the
  // same frame.
  static constexpr int kOrder = 100;

  static Animators& Instance();

  int Order() const override { return kOrder; }
  void Frame() override;
  void Clear() override;

  void Add(Animator& animator);
  // Animators listed now (some may have been disabled since the last frame).
  size_t count() const { return animators_.size(); }

 private:
  std::vector<std::weak_ptr<Animator>> animators_;
};

}  // namespace eng
