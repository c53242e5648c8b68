#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

// Shakes a position about where it was when the shake started, in the x-y plane, and ends
// exactly there. The shake visits `vibrato` points a second; each turns from the direction of
// the last by 180 degrees give or take up to `randomness` degrees, and with fadeOut the swings
// shrink towards the end.
class ShakeTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  ShakeTween(GameObject& target, Getter get, Setter set, float duration, Vec2 strength, int vibrato,
             float randomness, bool fadeOut);

  Vec3 startValue() const { return start_; }

 protected:
  void Startup() override;
  void Apply(float eased, float u) override;

 private:
  Getter get_;
  Setter set_;
  Vec2 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 start_;
  std::vector<Vec2> points_;  // offsets from the start; the first and last are zero
};

}  // namespace eng
