#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

// Moves a position to an end in `jumps` hops: it travels from the start to the end with the
// tween's ease while each hop lifts it on an arc `power` units high (y up).
class JumpTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  JumpTween(GameObject& target, Getter get, Setter set, Vec3 end, float power, int jumps,
            float duration);

  Vec3 startValue() const { return start_; }

 protected:
  void Startup() override { start_ = get_(); }
  void Apply(float eased, float u) override;

 private:
  Getter get_;
  Setter set_;
  Vec3 end_;
  float power_;
  int jumps_;
  Vec3 start_;
};

}  // namespace eng
