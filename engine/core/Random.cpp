#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>

namespace eng {
namespace {

// The standard distributions' algorithms differ between C++ libraries (the web's and
// Android's libc++ against the desktop's libstdc++), so a seed would play a different game on
// each. The two mappings are written out here instead, as the desktop's library computes
// them, so every platform and every earlier desktop run draw the same numbers.

// Uniform in [0, range), range > 0: one 64-bit draw times the range, its high half; draws
// whose low half falls in the biased part are thrown away (Lemire's method).
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t range) {
  unsigned __int128 product = static_cast<unsigned __int128>(engine()) * range;
  auto low = static_cast<std::uint64_t>(product);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(engine()) * range;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<std::uint64_t>(product >> 64);
}

// Uniform in [0, 1): one draw over 2^64, kept below 1 where rounding to float reaches it.
float Canonical(std::mt19937_64& engine) {
  const float c = static_cast<float>(engine()) / 18446744073709551616.0f;
  return c >= 1.0f ? std::nextafter(1.0f, 0.0f) : c;
}

}  // namespace

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(Engine(), range)));
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  // The mapping is half-open; stepping its upper end past max by one ulp makes max itself
  // reachable, as callers of an inclusive range expect.
  const float top = std::nextafter(max, max + 1.0f);
  const float v = Canonical(Engine()) * (top - min) + min;
  return v > max ? max : v;
}

void Random::Seed(uint64_t seed) {
  Engine().seed(seed);
}

void Random::SeedFromEntropy() {
  Engine().seed(std::random_device{}());
}

}  // namespace eng
