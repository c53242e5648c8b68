/*
 * Seeded value noise computed without stored tables. Lattice points are hashed to fixed heights,
 * value() blends the four around a point, and fractal() sums ever finer layers of that. Results
 * depend on the arguments and the seed alone, so repeated calls agree.
 */
#include "Noise.h"

#include <cmath>

namespace artgen {

namespace {

std::uint32_t mixBits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

// The % operator keeps the sign of v, so a negative remainder is shifted up: wrap(-1, 4) gives 3.
// A period of 0 or less leaves v alone.
int wrap(int v, int period) {
  if (period <= 0) return v;
  const int m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

float Noise::lattice(int x, int y) const {
  const std::uint32_t h = mixBits(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                  mixBits(static_cast<std::uint32_t>(y) + seed_ * 0x85EBCA77U));
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff) * 2.0f - 1.0f;
}

float Noise::value(Vec2 p, int periodX) const {
  const float fx = std::floor(p.x);
  const float fy = std::floor(p.y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const float tx = smooth(p.x - fx);
  const float ty = smooth(p.y - fy);
  const int xa = wrap(x0, periodX);
  const int xb = wrap(x0 + 1, periodX);
  const float a = lattice(xa, y0) + (lattice(xb, y0) - lattice(xa, y0)) * tx;
  const float b = lattice(xa, y0 + 1) + (lattice(xb, y0 + 1) - lattice(xa, y0 + 1)) * tx;
  return a + (b - a) * ty;
}

float Noise::fractal(Vec2 p, int octaves, int periodX) const {
  float sum = 0.0f;
  float amp = 0.5f;
  float norm = 0.0f;
  Vec2 q = p;
  int period = periodX;
  for (int i = 0; i < octaves; ++i) {
    sum += value(q, period) * amp;
    norm += amp;
    amp *= 0.5f;
    q = q * 2.0f;
    period *= 2;
  }
  return norm > 0.0f ? sum / norm : 0.0f;
}

float Noise::random(int i) const {
  return static_cast<float>(mixBits(static_cast<std::uint32_t>(i) * 0x27d4eb2dU + seed_) &
                            0xffffff) /
         static_cast<float>(0xffffff);
}

}  // namespace artgen
