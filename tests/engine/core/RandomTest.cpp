#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

TEST(Random, IntegerRangeExcludesItsTopAndRealRangeIncludesBothEnds) {
  eng::Random::Seed(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) ints.insert(eng::Random::Range(0, 5));
  EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(eng::Random::Range(3, 3), 3);
  for (int i = 0; i < 2000; ++i) {
    float v = eng::Random::Range(-1.0f, 1.0f);
    EXPECT_GE(v, -1.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_EQ(eng::Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ASeedRepeatsTheSequence) {
  eng::Random::Seed(42);
  int a = eng::Random::Range(0, 1000000);
  float b = eng::Random::Range(0.0f, 1.0f);
  eng::Random::Seed(42);
  EXPECT_EQ(eng::Random::Range(0, 1000000), a);
  EXPECT_EQ(eng::Random::Range(0.0f, 1.0f), b);
}

}  // namespace
