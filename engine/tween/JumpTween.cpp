#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace eng {

JumpTween::JumpTween(GameObject& target, Getter get, Setter set, Vec3 end, float power, int jumps,
                     float duration)
    : Tween(target, duration),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      power_(power),
      jumps_(std::max(jumps, 1)) {}

void JumpTween::Apply(float eased, float u) {
  Vec3 end = relative_ ? start_ + end_ : end_;
  Vec3 value = eased == 1 ? end : eased == 0 ? start_ : Lerp(start_, end, eased);
  // The hops follow time itself, so every hop takes the same share of the duration.
  float hops = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(jumps_);
  float f = u >= 1 ? 0.0f : hops - std::floor(hops);
  value.y += power_ * 4 * f * (1 - f);
  if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
  set_(value);
}

}  // namespace eng
