/*
 * Draws a random zigzag of offsets once, when the shake starts, and then shows points along it by
 * linear interpolation. Apply only reads what Startup stored, so further loops repeat the same
 * path.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace eng {

ShakeTween::ShakeTween(GameObject& target, Getter get, Setter set, float duration, Vec2 strength,
                       int vibrato, float randomness, bool fadeOut)
    : Tween(target, duration),
      get_(std::move(get)),
      set_(std::move(set)),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {
  SetEase(Ease::Linear);
}

void ShakeTween::Startup() {
  start_ = get_();
  // With vibrato 10 over 0.5 seconds there are 5 swings: a zero, four random points and a closing
  // zero. Fading scales those four by 1, 0.8, 0.6 and 0.4.
  int swings = std::max(2, static_cast<int>(std::lround(vibrato_ * duration())));
  points_.assign(1, Vec2{});
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < swings; ++i) {
    float fade = fadeOut_ ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(swings) : 1.0f;
    float rad = angle * kDegToRad;
    points_.push_back({std::cos(rad) * strength_.x * fade, std::sin(rad) * strength_.y * fade});
    angle += 180.0f + Random::Range(-randomness_, randomness_);
  }
  points_.push_back(Vec2{});
}

void ShakeTween::Apply(float eased, float) {
  if (eased >= 1 || eased <= 0) return set_(start_);
  float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
  // Stops at the last segment, so points_[i + 1] exists even if x rounds up to the final index.
  size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
  float f = x - static_cast<float>(i);
  Vec2 offset = points_[i] + (points_[i + 1] - points_[i]) * f;
  Vec3 value{start_.x + offset.x, start_.y + offset.y, start_.z};
  if (snapping_) value = {std::round(value.x), std::round(value.y), value.z};
  set_(value);
}

}  // namespace eng
