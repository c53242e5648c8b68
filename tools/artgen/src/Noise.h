#pragma once

#include <cstdint>

#include "Vec2.h"

namespace artgen {

// Smooth value noise that can repeat along x, so tiling backdrops have no seam.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : seed_(seed) {}

  // In -1..1. periodX > 0 makes the noise repeat every periodX units of x.
  float value(Vec2 p, int periodX = 0) const;
  // Several octaves, each twice as fine; the period doubles with them.
  float fractal(Vec2 p, int octaves, int periodX = 0) const;
  // A hash of an integer in 0..1, for scattering things reproducibly.
  float random(int i) const;

 private:
  float lattice(int x, int y) const;

  std::uint32_t seed_;
};

}  // namespace artgen
