#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace eng {

// The one random generator of the process. Unseeded (from the system's entropy) unless a seed
// is given, so a `--seed N` run repeats exactly.
class Random {
 public:
  // A uniform integer in [min, max): max is excluded. Returns min when max <= min.
  static int Range(int min, int max);
  // A uniform real value in [min, max]: both ends included.
  static float Range(float min, float max);
  // A uniform real value in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }
  static void Seed(uint64_t seed);
  static void SeedFromEntropy();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace eng
