/*
 * Checks the triangles that make up a partly filled unit square, for bars and for radial sweeps.
 * Triangles returns a flat list of points, three to a triangle, which Area, Centroid and ClipToBox
 * then take as input. As the square's area is 1, a fill's area can be compared directly with its
 * amount. The tests go on to direction and starting edge, bad amounts, and clipping to a box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/FillGeometry.h"

namespace {

using eng::FillGeometry;
using eng::FillMethod;
using eng::Vec2;

TEST(FillGeometry, BarsShowTheAmountOfTheirArea) {
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical}) {
    for (int origin = 0; origin < 2; ++origin) {
      for (float amount : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " origin "
                                        << origin << " amount " << amount);
        auto tris = FillGeometry::Triangles(method, origin, amount, true);
        EXPECT_NEAR(FillGeometry::Area(tris), amount, 1e-5);
      }
    }
  }
}

// A radial fill sweeps an angle in proportion to the amount, like a clock hand; on a square
// its area matches the amount at every eighth of a turn.
TEST(FillGeometry, RadialFillsSweepAnAngleInProportionToTheAmount) {
  // Degrees as atan2 gives them, with y up, indexed by origin; a clockwise sweep subtracts from
  // these.
  const float kOriginAngles[] = {-90, 0, 90, 180};  // bottom, right, top, left
  for (int origin = 0; origin < 4; ++origin) {
    for (bool clockwise : {true, false}) {
      for (int eighths = 1; eighths < 8; ++eighths) {
        float amount = eighths / 8.0f;
        SCOPED_TRACE(testing::Message()
                     << "origin " << origin << " cw " << clockwise << " amount " << amount);
        auto tris = FillGeometry::Triangles(FillMethod::Radial360, origin, amount, clockwise);
        EXPECT_NEAR(FillGeometry::Area(tris), amount, 1e-5);
      }
      // Away from the eighths the area no longer equals the amount: 0.1 sweeps 36 degrees from the
      // middle of an edge and covers about 0.091. The angle of the closing edge is checked
      // instead.
      for (float amount : {0.1f, 0.3f, 0.66f, 0.9f}) {
        SCOPED_TRACE(testing::Message()
                     << "origin " << origin << " cw " << clockwise << " amount " << amount);
        auto tris = FillGeometry::Triangles(FillMethod::Radial360, origin, amount, clockwise);
        ASSERT_FALSE(tris.empty());
        // The last point of the list lies on the edge where the sweep ends, so its direction from
        // the centre is the end angle. An empty list has no last point, hence the assertion
        // before.
        Vec2 end = tris.back() - Vec2{0.5f, 0.5f};
        float want = kOriginAngles[origin] + (clockwise ? -360.0f : 360.0f) * amount;
        float got = std::atan2(end.y, end.x) / eng::kDegToRad;
        // Brings the difference into the range -180 to 180, as atan2 and the wanted angle may be
        // whole turns apart. From the left, counter-clockwise at 0.9, want is 504 and got is 144,
        // which gives 0. Adding 720 keeps the fmod argument positive, since fmod keeps the sign of
        // its input.
        float diff = std::fmod(got - want + 720.0f + 180.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(diff, 0, 1e-2);
      }
    }
  }
  EXPECT_NEAR(FillGeometry::Area(FillGeometry::Triangles(FillMethod::Radial360, 0, 1, true)), 1,
              1e-6);
}

// The plain mean of all the points, where shared corners count once for each triangle, so it is
// only near the true centre of area. The list must not be empty, as the sum is divided by its
// size.
Vec2 Centroid(const std::vector<Vec2>& tris) {
  Vec2 sum;
  for (Vec2 p : tris) sum += p;
  return sum / static_cast<float>(tris.size());
}

struct StartCase {
  int origin;
  bool clockwise;
  Vec2 quarterCentre;  // roughly where the first quarter lies
};

TEST(FillGeometry, RadialFillsStartAtTheirOriginAndTurnTheirWay) {
  const StartCase cases[] = {
      {2, true, {0.75f, 0.75f}},   // from the top, clockwise: the top-right quarter
      {2, false, {0.25f, 0.75f}},  // from the top, counter-clockwise: top-left
      {0, true, {0.25f, 0.25f}},   // from the bottom, clockwise: bottom-left
      {1, true, {0.75f, 0.25f}},   // from the right, clockwise: bottom-right
      {3, true, {0.25f, 0.75f}},   // from the left, clockwise: top-left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << c.origin << " cw " << c.clockwise);
    auto tris = FillGeometry::Triangles(FillMethod::Radial360, c.origin, 0.25f, c.clockwise);
    Vec2 centre = Centroid(tris);
    // The centres of neighbouring quarters are 0.5 apart, so a tolerance of 0.2 allows for the
    // rough mean but still catches a wrong start or turn.
    EXPECT_LT(Vec2::Distance(centre, c.quarterCentre), 0.2f);
  }
}

TEST(FillGeometry, CropsBarsFromTheirOrigin) {
  auto left = FillGeometry::Crop(FillMethod::Horizontal, 0, 0.3f);
  EXPECT_FLOAT_EQ(left.max.x, 0.3f);
  // Origin 1 keeps the far end: 0.3 from the right leaves x from 0.7 to 1, and 0.25 from the top
  // leaves y from 0.75 to 1.
  auto right = FillGeometry::Crop(FillMethod::Horizontal, 1, 0.3f);
  EXPECT_FLOAT_EQ(right.min.x, 0.7f);
  auto top = FillGeometry::Crop(FillMethod::Vertical, 1, 0.25f);
  EXPECT_FLOAT_EQ(top.min.y, 0.75f);
}

// Amounts above 1 count as 1 and those below 0 as 0. A NaN is treated as 0, giving no triangles
// and a crop of no width.
TEST(FillGeometry, OutOfRangeAndNonNumberAmountsAreSafe) {
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(FillGeometry::Triangles(FillMethod::Radial360, 0, nan, true).empty());
  EXPECT_NEAR(FillGeometry::Area(FillGeometry::Triangles(FillMethod::Horizontal, 0, 7, true)), 1,
              1e-6);
  EXPECT_TRUE(FillGeometry::Triangles(FillMethod::Vertical, 0, -1, true).empty());
  auto crop = FillGeometry::Crop(FillMethod::Horizontal, 0, nan);
  EXPECT_FLOAT_EQ(crop.max.x, 0);
}

}  // namespace

namespace {

// Cropping a fill to a box keeps exactly the part inside it: for a radial fill from the top,
// clockwise, over a quarter, the box of the top-right quarter holds all of it.
TEST(FillGeometry, ClippingToABoxKeepsThePartInside) {
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    FillGeometry::Box box;
    float area;
  };
  // The expected areas are the overlap of fill and box. The half bar ends at x = 0.5, so a box
  // from 0.25 keeps 0.25. The 0.375 sweep covers the top-right quarter and an eighth below it, and
  // the top half keeps the quarter alone.
  const Case cases[] = {
      {"whole square, middle box", FillMethod::None, 1, {{0.25f, 0.25f}, {0.75f, 0.5f}}, 0.125f},
      {"box past the edges", FillMethod::None, 1, {{-1, 0.5f}, {2, 2}}, 0.5f},
      {"half bar, box across its end", FillMethod::Horizontal, 0.5f, {{0.25f, 0}, {1, 1}}, 0.25f},
      {"quarter sweep, its own quarter",
       FillMethod::Radial360,
       0.25f,
       {{0.5f, 0.5f}, {1, 1}},
       0.25f},
      {"quarter sweep, the other side", FillMethod::Radial360, 0.25f, {{0, 0}, {0.5f, 1}}, 0},
      {"eighth sweep, the top half", FillMethod::Radial360, 0.375f, {{0, 0.5f}, {1, 1}}, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto tris = FillGeometry::Triangles(c.method, 2, c.amount, true);
    auto clipped = FillGeometry::ClipToBox(tris, c.box);
    EXPECT_EQ(clipped.size() % 3, 0u);
    EXPECT_NEAR(FillGeometry::Area(clipped), c.area, 1e-5);
    // The right area could still lie in the wrong place, so each point is also held to the box,
    // with a little slack for rounding.
    for (Vec2 p : clipped) {
      EXPECT_GE(p.x, c.box.min.x - 1e-5f);
      EXPECT_LE(p.x, c.box.max.x + 1e-5f);
      EXPECT_GE(p.y, c.box.min.y - 1e-5f);
      EXPECT_LE(p.y, c.box.max.y + 1e-5f);
    }
  }
}

}  // namespace
