#include "engine/core/Random.h"

#include <cmath>

namespace eng {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(Engine());
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  // uniform_real_distribution is half-open; stepping its upper end past max by one ulp makes
  // max itself reachable, as callers of an inclusive range expect.
  std::uniform_real_distribution<float> dist(min, std::nextafter(max, max + 1.0f));
  float v = dist(Engine());
  return v > max ? max : v;
}

void Random::Seed(uint64_t seed) {
  Engine().seed(seed);
}

void Random::SeedFromEntropy() {
  Engine().seed(std::random_device{}());
}

}  // namespace eng
