/*
 * Composes effect outlines from simple primitives, by union, intersection and subtraction or by
 * listing polygon corners. Variation comes from the caller's noise, indexed by loop counter and,
 * for clouds and bolts, by seed, so no state is kept here. All angles are in degrees.
 */
#include "EffectShapes.h"

#include <cmath>

namespace artgen {

namespace {

// Spikes longer than most of the reach ease towards it instead of passing it, so a burst
// that fits its picture keeps its uneven rays.
float eased(float length, float reach) {
  // With the default infinite reach the knee is infinite too, so every finite length returns at
  // the first test and the infinite arithmetic below is never reached.
  const float knee = reach * 0.75f;
  if (length <= knee) return length;
  const float room = reach - knee;
  // The curve leaves the knee at slope 1 and flattens towards reach: for reach 100, a length of
  // 100 becomes 75 + 25 * (1 - 1/e), about 90.8.
  return knee + room * (1.0f - std::exp(-(length - knee) / room));
}

}  // namespace

Shape EffectShapes::spike(Vec2 centre, float angle, float length, float width) {
  const Vec2 d = Vec2::fromAngle(angle);
  const Vec2 side = d.perp() * (width * 0.5f);
  // The kite is widest 22% of the way out, so the inner ends of neighbouring spikes merge into a
  // solid core.
  const Vec2 base = centre + d * (length * 0.22f);
  return Shape::polygon({centre, base + side, centre + d * length, base - side});
}

Shape EffectShapes::burst(Vec2 centre, int count, float length, float width, float turn,
                          const Noise& noise, float jitter, float reach) {
  Shape out;
  for (int i = 0; i < count; ++i) {
    const float k = 1.0f - jitter + 2.0f * jitter * noise.random(i * 7 + 3);
    const float a = turn + 360.0f * static_cast<float>(i) / static_cast<float>(count) +
                    (noise.random(i * 13 + 1) - 0.5f) * 18.0f;
    // Odd spikes are shorter and thinner. With an odd count the last and first spikes are both
    // long ones, side by side.
    const float len = eased(length * (i % 2 == 0 ? k : k * 0.65f), reach);
    out = out | spike(centre, a, len, width * (i % 2 == 0 ? 1.0f : 0.7f));
  }
  return out;
}

Shape EffectShapes::cloud(Vec2 centre, float radius, int lobes, const Noise& noise, int seed) {
  Shape out = Shape::circle(centre, radius * 0.72f);
  for (int i = 0; i < lobes; ++i) {
    const float a = 360.0f * static_cast<float>(i) / static_cast<float>(lobes) +
                    noise.random(seed * 31 + i) * 25.0f;
    const float r = radius * (0.34f + 0.18f * noise.random(seed * 17 + i * 5));
    // Lobes sit just inside the rim: with radius 100 and r = 34 the centre is 69.4 out and the
    // edge bulges to 103.4.
    const Vec2 p = centre + Vec2::fromAngle(a) * (radius - r * 0.9f);
    out = out | Shape::circle(p, r);
  }
  return out;
}

std::vector<Vec2> EffectShapes::bolt(Vec2 a, Vec2 b, int segments, float sway, const Noise& noise,
                                     int seed) {
  std::vector<Vec2> points;
  const Vec2 side = (b - a).normalized().perp();
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    // Both ends stay unpushed so the bolt meets a and b exactly. It needs at least one segment, or
    // t would be 0 / 0.
    const float push =
        (i == 0 || i == segments) ? 0.0f : (noise.random(seed * 97 + i) - 0.5f) * 2.0f;
    points.push_back(lerp(a, b, t) + side * (push * sway));
  }
  return points;
}

Shape EffectShapes::petal(Vec2 centre, float length, float angle) {
  const Vec2 d = Vec2::fromAngle(angle);
  const Shape body = Shape::ellipse(centre, {length * 0.5f, length * 0.28f}, angle);
  // For length 100 the tip is at 50 and the notch starts at 43, so it bites 7 px deep.
  const Shape notch = Shape::circle(centre + d * (length * 0.55f), length * 0.12f);
  return body - notch;
}

Shape EffectShapes::arc(Vec2 centre, float radius, float halfWidth, float a0, float a1) {
  // The sector extends past the band, so only its straight sides cut the ring.
  return Shape::ring(centre, radius, halfWidth) &
         Shape::sector(centre, radius + halfWidth * 2.0f, a0, a1);
}

Shape EffectShapes::twinkle(Vec2 centre, float radius, float waist) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 8; ++i) {
    // Corners alternate between tip and waist; starting at 90 degrees puts the four tips on the
    // axes.
    const float r = i % 2 == 0 ? radius : waist;
    pts.push_back(centre + Vec2::fromAngle(90.0f + 45.0f * static_cast<float>(i)) * r);
  }
  return Shape::polygon(pts);
}

}  // namespace artgen
