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

// A seed plays the same game everywhere: these are the numbers of seed 42 on the desktop, and
// the web's and Android's C++ library must give them too.
TEST(Random, ASeedDrawsTheSameNumbersOnEveryPlatform) {
  eng::Random::Seed(42);
  for (int expected : {752, 636, 749, 133}) EXPECT_EQ(eng::Random::Range(-3, 997), expected);
  for (float expected : {0.806537986f, -0.811863363f, 0.149140596f}) {
    EXPECT_EQ(eng::Random::Range(-1.0f, 1.0f), expected);
  }
  EXPECT_EQ(eng::Random::Range(-2000000000, 2000000001), -508449202);
}

}  // namespace
