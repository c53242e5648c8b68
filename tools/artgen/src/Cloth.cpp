/*
 * Builds a waving ribbon by walking a bending centre line and stroking it, and finds points on a
 * three-point chain by distance.
 */
#include "Cloth.h"

#include <cmath>
#include <vector>

namespace artgen {

Shape Cloth::tail(Vec2 anchor, Vec2 dir, float length, float r0, float r1, float wave, float phase,
                  float curl) {
  constexpr int kSteps = 7;
  const Vec2 d = dir.normalized();
  const Vec2 side = d.perp();
  std::vector<Vec2> points;
  std::vector<float> radii;
  Vec2 heading = d;
  Vec2 p = anchor;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // Scaling by t keeps the root on the anchor at any phase and lets the free end swing widest.
    const float sway = std::sin((t * 1.6f + phase) * 2.0f * kPi) * wave * t;
    points.push_back(p + side * sway);
    radii.push_back(r0 + (r1 - r0) * t);
    heading = heading.rotated(curl / kSteps);
    p += heading * (length / kSteps);
  }
  return Shape::stroke(points, radii);
}

Vec2 Cloth::along(Vec2 a, Vec2 b, Vec2 c, float t) {
  const float ab = distance(a, b);
  const float bc = distance(b, c);
  const float s = t * (ab + bc);
  // With ab = 30, bc = 10 and t = 0.5, s is 20, two thirds of the way to b.
  if (s <= ab || bc <= 1e-4f) return ab > 1e-4f ? lerp(a, b, std::fmin(s / ab, 1.0f)) : a;
  return lerp(b, c, std::fmin((s - ab) / bc, 1.0f));
}

}  // namespace artgen
