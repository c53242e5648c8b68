/*
 * Checks the clamp and axis-distance helpers by value. The two-sided clamps run the same table
 * once for float and once for int, and the message streamed after a failed row names its value and
 * bounds.
 */
#include <gtest/gtest.h>

#include "game/actors/Quilm.h"

namespace {

struct FloatClampCase {
  float value, minValue, maxValue, expected;
};

// The upper bound is tested first, which decides the inverted-range cases.
TEST(Quilm, FloatClampTestsTheUpperBoundFirst) {
  // With the bounds swapped to [10, 3], 5 is above 3 and gives 3 at once, while 2 passes that
  // test, falls below 10 and gives 10.
  const FloatClampCase cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {10, 0, 10, 10},
      {0, 0, 10, 0}, {5, 10, 3, 3},  {2, 10, 3, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wf::Quilm::Clamp(c.value, c.minValue, c.maxValue), c.expected)
        << c.value << " in [" << c.minValue << ", " << c.maxValue << "]";
  }
}

struct IntClampCase {
  int value, minValue, maxValue, expected;
};

TEST(Quilm, IntClampTestsTheUpperBoundFirst) {
  const IntClampCase cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {10, 0, 10, 10},
      {0, 0, 10, 0}, {5, 10, 3, 3},  {2, 10, 3, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wf::Quilm::Clamp(c.value, c.minValue, c.maxValue), c.expected)
        << c.value << " in [" << c.minValue << ", " << c.maxValue << "]";
  }
}

TEST(Quilm, OneSidedClampsAndAxisDistances) {
  EXPECT_EQ(wf::Quilm::ClampMin(2.0f, 3.0f), 3.0f);
  EXPECT_EQ(wf::Quilm::ClampMin(4, 3), 4);
  EXPECT_EQ(wf::Quilm::ClampMax(2.0f, 3.0f), 2.0f);
  EXPECT_EQ(wf::Quilm::ClampMax(4, 3), 3);
  // The distance is absolute: 1 against -2 gives 3.
  EXPECT_FLOAT_EQ(wf::Quilm::GetDisX({1, 5, 0}, {-2, 0, 0}), 3);
  EXPECT_FLOAT_EQ(wf::Quilm::GetDisY({1, 5, 0}, {-2, 0.5f, 0}), 4.5f);
}

}  // namespace
