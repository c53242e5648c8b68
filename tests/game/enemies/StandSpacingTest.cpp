/*
 * Feeds a table of standing positions to StandSpacing::FreeLane and compares the lane it picks
 * with the expected one. The cases show the choice: keep the present lane while nobody is near,
 * else go across the hero's lane, else stay on the near side at full offset, else give no lane.
 */
#include "game/enemies/StandSpacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace wf {
namespace {

constexpr float kReach = 0.3f;  // a Bandit's lane reach
// Expected lanes lie this far above or below the hero's y, so they follow a change of the share.
constexpr float kLane = kReach * StandSpacing::kLaneShare;
constexpr float kBottom = -2;
constexpr float kTop = -0.5f;

struct LaneCase {
  const char* name;
  eng::Vec2 me;
  eng::Vec2 hero;
  std::vector<eng::Vec2> others;
  // Empty when no move is expected: nobody crowds the spot, or both sides are taken.
  std::optional<float> lane;
};

void PrintTo(const LaneCase& c, std::ostream* out) {
  *out << c.name;
}

class FreeLane : public ::testing::TestWithParam<LaneCase> {};

TEST_P(FreeLane, IsAcrossTheHerosLaneAndClearOfTheOthers) {
  const LaneCase& c = GetParam();
  const std::optional<float> lane =
      StandSpacing::FreeLane(c.me, c.hero, kReach, c.others, kBottom, kTop);
  // Stops here on a mismatch, before an empty expected lane could be dereferenced.
  ASSERT_EQ(lane.has_value(), c.lane.has_value());
  if (lane) {
    EXPECT_FLOAT_EQ(*lane, *c.lane);
  }
}

// In the last case the far side would be -2 - kLane, under the band, so the answer is held at -2.
INSTANTIATE_TEST_SUITE_P(
    StandSpacing, FreeLane,
    ::testing::Values(
        LaneCase{"alone", {0.5f, -1}, {0, -1.2f}, {}, std::nullopt},
        LaneCase{"clear along the strip", {0.5f, -1}, {0, -1.2f}, {{0.95f, -1}}, std::nullopt},
        LaneCase{"clear across the band", {0.5f, -1}, {0, -1.2f}, {{0.5f, -1.22f}}, std::nullopt},
        LaneCase{"on one above the lane", {0.5f, -1}, {0, -1.2f}, {{0.6f, -1}}, -1.2f - kLane},
        LaneCase{
            "on one below the lane", {0.5f, -1.3f}, {0, -1.2f}, {{0.4f, -1.35f}}, -1.2f + kLane},
        LaneCase{"the far side taken",
                 {0.5f, -1.15f},
                 {0, -1.2f},
                 {{0.6f, -1.2f}, {0.3f, -1.4f}},
                 -1.2f + kLane},
        LaneCase{"both sides taken",
                 {0.5f, -1.15f},
                 {0, -1.2f},
                 {{0.6f, -1.2f}, {0.3f, -1.4f}, {0.45f, -0.96f}},
                 std::nullopt},
        LaneCase{"kept inside the band", {0.5f, -1.8f}, {0, -2}, {{0.5f, -1.76f}}, kBottom}));

}  // namespace
}  // namespace wf
