/*
 * Checks that each stage map can be laid side by side and has no holes. Each case pairs a name
 * with a function that returns the canvas, and both tests run on every case. The seam is judged
 * against the picture's own detail: the step from the last column to the first is compared with
 * steps between neighbouring columns further in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Backdrop.h"
#include "MapArt.h"

namespace artgen {
namespace {

// Adds the red, green and blue differences row by row and divides by the height, so the result
// does not depend on the picture's size. Alpha is left out.
float columnDifference(const Canvas& c, int a, int b) {
  float sum = 0.0f;
  for (int y = 0; y < c.height(); ++y) {
    const Color p = c.pixel(a, y);
    const Color q = c.pixel(b, y);
    sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
  }
  return sum / static_cast<float>(c.height());
}

struct MapCase {
  const char* name;
  std::function<const Canvas&()> draw;
};

class MapPictures : public testing::TestWithParam<MapCase> {};

TEST_P(MapPictures, TileWithoutASeam) {
  const Canvas& c = GetParam().draw();
  ASSERT_EQ(c.width(), Backdrop::kWidth);
  ASSERT_EQ(c.height(), Backdrop::kHeight);
  // Across the seam (last column next to the first) the picture changes no more than it does
  // between neighbouring columns inside it.
  float inside = 0.0f;
  // Averages ten neighbouring pairs, from columns 100 and 101 to 109 and 110.
  for (int x = 100; x < 110; ++x) inside += columnDifference(c, x, x + 1);
  inside /= 10.0f;
  const float seam = columnDifference(c, c.width() - 1, 0);
  // An inside step of 0.02 allows a seam of 0.06. The added 0.01 leaves some room when the sampled
  // columns are almost flat.
  EXPECT_LT(seam, inside * 2.5f + 0.01f) << GetParam().name;
}

TEST_P(MapPictures, AreOpaqueEverywhere) {
  const Canvas& c = GetParam().draw();
  // Steps of 7 both ways sample about one pixel in 49.
  for (int y = 0; y < c.height(); y += 7) {
    for (int x = 0; x < c.width(); x += 7)
      ASSERT_GT(c.pixel(x, y).a, 0.99f) << GetParam().name << " " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, MapPictures,
                         testing::Values(MapCase{"bamboo valley", MapArt::bambooValley},
                                         MapCase{"river port", MapArt::riverPort},
                                         MapCase{"mountain temple", MapArt::mountainTemple},
                                         MapCase{"lotus palace", MapArt::lotusPalace}),
                         [](const testing::TestParamInfo<MapCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest does not accept spaces in parameter names.
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace artgen
