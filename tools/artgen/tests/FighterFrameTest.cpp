/*
 * Draws fighters through the same path for each test: a build from the cast supplies the manner,
 * the pose library turns state, frame and manner into a pose, and the painter renders it to a
 * canvas. The parameterised tests repeat this for each listed id and measure only alpha, looking
 * for cut edges and for a body that has left its foot point. A separate test compares two frames
 * of the hero's attacks to make sure that the silhouette really moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "Cast.h"
#include "FighterPainter.h"
#include "PoseLibrary.h"

namespace artgen {
namespace {

// Every frame of one kind, checked together so a failure names the frame.
class FighterFrames : public testing::TestWithParam<std::string> {
 protected:
  static float edgeAlpha(const Canvas& c, int x, int y) { return c.pixel(x, y).a; }
};

TEST_P(FighterFrames, StayInsideTheFrame) {
  const FighterBuild& build = Cast::byId(GetParam());
  // Stops here if the lookup returned another build, since the results would then be reported for
  // the wrong fighter.
  ASSERT_EQ(build.id, GetParam());
  for (const AnimState& state : PoseLibrary::states()) {
    for (int i = 0; i < state.frames; ++i) {
      const Canvas c = FighterPainter::frame(build, PoseLibrary::pose(state.name, i, build.manner));
      float worst = 0.0f;
      const int n = c.width();
      // One index walks all four borders at once, which relies on the frame being as high as it is
      // wide.
      for (int k = 0; k < n; ++k) {
        worst = std::max(
            {worst, c.pixel(k, 0).a, c.pixel(0, k).a, c.pixel(n - 1, k).a, c.pixel(k, n - 1).a});
      }
      EXPECT_LT(worst, 0.05f) << build.id << " " << state.name << "_" << i
                              << " is cut by the frame";
    }
  }
}

TEST_P(FighterFrames, StandOnTheFootPoint) {
  const FighterBuild& build = Cast::byId(GetParam());
  // Rows count downwards, so the ground line is the margin subtracted from the frame size.
  const float ground = FighterPainter::kFrameSize - FighterPainter::kGroundMargin;
  const std::pair<const char*, int> grounded[] = {
      {"idle", 0}, {"idle", 2}, {"atk1", 1}, {"hurt", 0}, {"lie", 0}, {"dead", 1}, {"getup", 3}};
  for (const auto& [state, frame] : grounded) {
    const Canvas c = FighterPainter::frame(build, PoseLibrary::pose(state, frame, build.manner));
    int lowest = -1;
    float columnSum = 0.0f;
    float weighted = 0.0f;
    for (int y = 0; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        const float a = c.pixel(x, y).a;
        // Rows are visited from top to bottom, so the last solid pixel seen gives the lowest row.
        // Faint edge pixels do not count.
        if (a > 0.5f) lowest = y;
        columnSum += a;
        // Weighting x by alpha gives the mean column of the silhouette: equal cover at columns 100
        // and 140 gives 120.
        weighted += a * static_cast<float>(x);
      }
    }
    EXPECT_NEAR(lowest, ground, 4.0f) << build.id << " " << state << "_" << frame;
    // The body stays roughly over the foot point, so the game's pivot holds it in place.
    EXPECT_NEAR(weighted / columnSum, c.width() * 0.5f, 40.0f)
        << build.id << " " << state << "_" << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Cast, FighterFrames,
                         testing::Values("hero", "1001", "1002", "1003", "1004", "2001", "2002",
                                         "2003", "2004"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The ids hold only letters and digits, so they can serve as test names
                           // unchanged.
                           return info.param;
                         });

TEST(FighterAnimation, AttacksMoveBetweenWindUpAndExtension) {
  // A blow that does not change between its wind-up and its strike reads as no blow at all.
  const FighterBuild& hero = Cast::byId("hero");
  for (const char* state : {"atk1", "atk2", "atk3", "skill1", "skill3"}) {
    const Canvas windUp = FighterPainter::frame(hero, PoseLibrary::pose(state, 0, hero.manner));
    const Canvas strike = FighterPainter::frame(hero, PoseLibrary::pose(state, 2, hero.manner));
    float changed = 0.0f;
    for (int y = 0; y < windUp.height(); ++y) {
      for (int x = 0; x < windUp.width(); ++x)
        changed += std::fabs(windUp.pixel(x, y).a - strike.pixel(x, y).a);
    }
    // The sum counts alpha only: 1500 equals that many pixels going from clear to solid, and a
    // change of colour inside the silhouette adds nothing.
    EXPECT_GT(changed, 1500.0f) << state;
  }
}

}  // namespace
}  // namespace artgen
