/*
 * Checks shapes as signed distance functions: negative inside, positive outside, with the size
 * telling how far the edge is. A table of cases covers the primitives and the operators that
 * combine or change them, each with a distance worked out by hand. Further tests cover what a
 * single distance cannot show: which side of a sector's arc a point is on, whether the bounds
 * enclose the shape, and how an empty shape behaves in combinations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Shape.h"

namespace artgen {
namespace {

struct DistanceCase {
  const char* what;
  Shape shape;
  Vec2 point;
  float expected;
};

class ShapeDistance : public testing::TestWithParam<DistanceCase> {};

TEST_P(ShapeDistance, MatchesTheGeometry) {
  const DistanceCase& c = GetParam();
  // The tolerance of 0.05 leaves room for float rounding and the shortened root of 2 in the table.
  EXPECT_NEAR(c.shape.distance(c.point), c.expected, 0.05f) << c.what;
}

const Shape kSquare = Shape::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

// Some cases traced: the box turned by 90 degrees reaches 4 along y, so a point at 5 is 1 away.
// The uneven capsule has radius 4 at x = 0 and 1 at x = 10, so -6 and 13 are both 2 away. In the
// difference, the centre lies 3 deep in the removed disc, so it is 3 outside what is left.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ShapeDistance,
    testing::Values(
        DistanceCase{"circle centre", Shape::circle({5, 5}, 3), {5, 5}, -3.0f},
        DistanceCase{"circle outside", Shape::circle({5, 5}, 3), {5, 10}, 2.0f},
        DistanceCase{"box side", Shape::box({0, 0}, {4, 2}), {0, 5}, 3.0f},
        DistanceCase{"rotated box", Shape::box({0, 0}, {4, 2}, 90.0f), {0, 5}, 1.0f},
        DistanceCase{"rounded box corner",
                     Shape::box({0, 0}, {4, 4}, 0.0f, 2.0f),
                     {6, 6},
                     4.0f * 1.41421f - 2.0f},
        DistanceCase{"capsule middle", Shape::capsule({0, 0}, {10, 0}, 2), {5, 5}, 3.0f},
        DistanceCase{"uneven capsule ends", Shape::capsule({0, 0}, {10, 0}, 4, 1), {-6, 0}, 2.0f},
        DistanceCase{
            "uneven capsule thin end", Shape::capsule({0, 0}, {10, 0}, 4, 1), {13, 0}, 2.0f},
        // One circle swallowing the other must not produce nonsense.
        DistanceCase{"degenerate capsule", Shape::capsule({0, 0}, {1, 0}, 5, 1), {0, 8}, 3.0f},
        DistanceCase{"polygon inside", kSquare, {5, 5}, -5.0f},
        DistanceCase{"polygon outside", kSquare, {15, 5}, 5.0f},
        DistanceCase{"polygon rounding",
                     Shape::polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0f),
                     {15, 5},
                     4.0f},
        DistanceCase{"ring", Shape::ring({0, 0}, 10, 1), {0, 0}, 9.0f},
        DistanceCase{"union takes the nearer",
                     Shape::circle({0, 0}, 1) | Shape::circle({10, 0}, 1),
                     {8, 0},
                     1.0f},
        DistanceCase{
            "intersection", Shape::circle({0, 0}, 5) & Shape::circle({6, 0}, 5), {3, 0}, -2.0f},
        DistanceCase{
            "difference", Shape::circle({0, 0}, 5) - Shape::circle({0, 0}, 3), {0, 0}, 3.0f},
        DistanceCase{"grown", Shape::circle({0, 0}, 2).grown(1.5f), {0, 5}, 1.5f},
        DistanceCase{"moved", Shape::circle({0, 0}, 2).moved({5, 0}), {5, 0}, -2.0f}),
    [](const testing::TestParamInfo<DistanceCase>& info) {
      std::string name = info.param.what;
      // Test names may not contain spaces, so a case label becomes a name with underscores.
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(ShapeSector, CoversOnlyItsArc) {
  const Shape quarter = Shape::sector({0, 0}, 10, 0.0f, 90.0f);
  // This point is about 7.07 from the centre at 45 degrees, inside both the radius and the arc.
  // The next two fail on angle alone, and the last is about 12.73 away.
  EXPECT_LT(quarter.distance({5, 5}), 0.0f);
  EXPECT_GT(quarter.distance({-5, 5}), 0.0f);
  EXPECT_GT(quarter.distance({5, -5}), 0.0f);
  EXPECT_GT(quarter.distance({9, 9}), 0.0f);  // beyond the radius
}

TEST(ShapeBounds, ContainEveryInsidePoint) {
  const Shape shapes[] = {
      Shape::ellipse({3, 4}, {8, 2}, 35.0f), Shape::box({0, 0}, {5, 1}, 60.0f, 0.5f),
      Shape::capsule({-4, 2}, {9, -3}, 3, 1), Shape::stroke({{0, 0}, {5, 9}, {12, 4}}, {2, 3, 1})};
  for (const Shape& s : shapes) {
    const Rect b = s.bounds();
    for (float y = -20; y <= 20; y += 0.5f) {
      for (float x = -20; x <= 20; x += 0.5f) {
        // Only inside points are tested, so bounds may be larger than the shape but never cut it.
        // This matters because a fill limited to tight bounds would lose pixels.
        if (s.distance({x, y}) < 0.0f) {
          ASSERT_TRUE(x >= b.min.x && x <= b.max.x && y >= b.min.y && y <= b.max.y)
              << x << "," << y;
        }
      }
    }
  }
}

TEST(ShapeEmpty, CombinesWithoutEffect) {
  const Shape none;
  const Shape disc = Shape::circle({0, 0}, 1);
  EXPECT_TRUE(none.empty());
  // A union with nothing leaves the disc as it was, -1 at its centre, while an intersection with
  // nothing is empty.
  EXPECT_FLOAT_EQ((none | disc).distance({0, 0}), -1.0f);
  EXPECT_TRUE((none & disc).empty());
  EXPECT_TRUE(Shape::polygon({{0, 0}, {1, 1}}).empty());  // too few corners
}

}  // namespace
}  // namespace artgen
