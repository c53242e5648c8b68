#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace wf {

// Where a soldier that stands to fight moves so that it does not stand on another one: two
// soldiers that closed in from the same side would otherwise stop on one spot and be drawn as
// one. The soldier keeps its place along the strip and takes the hero's lane from its other
// side, still within reach; one that stands clear of the others stays where it is.
class StandSpacing {
 public:
  // Closer than this along the strip and across the band, two fighters stand on one spot.
  static constexpr eng::Vec2 kGap{0.45f, 0.22f};
  // The lane taken: this share of the lane reach off the hero's lane.
  static constexpr float kLaneShare = 0.8f;

  // The y to move to when `me` stands on one of `others`, nothing when it stands clear of them
  // or no lane within `laneReach` of the hero's (and inside the band from bottomY to topY) is
  // clear of them all.
  static std::optional<float> FreeLane(eng::Vec2 me, eng::Vec2 hero, float laneReach,
                                       std::span<const eng::Vec2> others, float bottomY,
                                       float topY);
  // Whether a fighter at `a` stands on one at `b`.
  static bool OnOneSpot(eng::Vec2 a, eng::Vec2 b);
};

}  // namespace wf
