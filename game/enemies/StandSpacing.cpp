/*
 * Finds a free lane by testing two heights around the hero with the same overlap rule that detects
 * crowding. The others must not include the soldier itself, or it would always seem crowded.
 */
#include "game/enemies/StandSpacing.h"

#include <algorithm>
#include <cmath>

namespace wf {
namespace {

bool ClearOf(eng::Vec2 spot, std::span<const eng::Vec2> others) {
  return std::none_of(others.begin(), others.end(),
                      [spot](eng::Vec2 other) { return StandSpacing::OnOneSpot(spot, other); });
}

}  // namespace

// Both distances must be under the gap; one exactly at it counts as clear.
bool StandSpacing::OnOneSpot(eng::Vec2 a, eng::Vec2 b) {
  return std::abs(a.x - b.x) < kGap.x && std::abs(a.y - b.y) < kGap.y;
}

std::optional<float> StandSpacing::FreeLane(eng::Vec2 me, eng::Vec2 hero, float laneReach,
                                            std::span<const eng::Vec2> others, float bottomY,
                                            float topY) {
  auto crowding = std::find_if(others.begin(), others.end(),
                               [me](eng::Vec2 other) { return OnOneSpot(me, other); });
  if (crowding == others.end()) return std::nullopt;
  // First the side of the hero's lane away from the one stood on, then the other.
  const float away = crowding->y >= hero.y ? -1.0f : 1.0f;
  for (float side : {away, -away}) {
    // With the hero at 0 and a reach of 0.5 the lanes are 0.4 and -0.4. Clamping can move a lane
    // out of reach when the hero is outside the band, hence the check after it.
    const float lane = std::clamp(hero.y + side * laneReach * kLaneShare, bottomY, topY);
    if (std::abs(lane - hero.y) < laneReach && ClearOf({me.x, lane}, others)) return lane;
  }
  return std::nullopt;
}

}  // namespace wf
