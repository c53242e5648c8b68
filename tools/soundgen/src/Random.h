#pragma once

#include <cstdint>

namespace soundgen {

// Deterministic generator, so every build writes byte-identical sounds.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed5eedULL);

  std::uint64_t nextBits();
  // Uniform in [0, 1).
  double uniform();
  // Uniform in [-1, 1): white noise.
  float bipolar();
  double range(double low, double high);

 private:
  std::uint64_t state_;
};

}  // namespace soundgen
