/*
 * Turns a few control points into a dense curve, gives each curve point a radius from the pressure
 * profile, and fills the result as one shape. Painting then walks the same curve again to erase
 * thin lines from its tail, so the marks follow the bends of the stroke.
 */
#include "BrushStroke.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace artgen {

namespace {

// Pressure along the stroke: a firm press, a slight thinning, a tapered lift.
float pressure(float t) {
  // The factor is 0.75 at t = 0, the press is complete by 0.0625, the middle thins to 0.84 and the
  // end comes down to 0.25.
  const float start = std::min(1.0f, 0.75f + t * 4.0f);
  const float lift = t > 0.7f ? 1.0f - (t - 0.7f) / 0.3f * 0.75f : 1.0f;
  return start * lift * (0.92f + 0.08f * std::cos(t * kPi * 2.0f));
}

}  // namespace

std::vector<Vec2> BrushStroke::smooth(const std::vector<Vec2>& p, int steps) {
  if (p.size() < 3) {
    if (p.size() < 2) return p;
    std::vector<Vec2> line;
    for (int i = 0; i <= steps; ++i)
      line.push_back(lerp(p[0], p[1], static_cast<float>(i) / steps));
    return line;
  }
  std::vector<Vec2> out;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    // The first and last points are repeated as the neighbours the formula lacks there, so the
    // curve still begins and ends on its control points.
    const Vec2 p0 = p[i == 0 ? 0 : i - 1];
    const Vec2 p1 = p[i];
    const Vec2 p2 = p[i + 1];
    const Vec2 p3 = p[std::min(i + 2, p.size() - 1)];
    // Stops before s = steps because the next span starts on that point; three points at 8 steps
    // give 17.
    for (int s = 0; s < steps; ++s) {
      const float t = static_cast<float>(s) / steps;
      const float t2 = t * t;
      const float t3 = t2 * t;
      out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                     (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                    0.5f);
    }
  }
  out.push_back(p.back());
  return out;
}

Shape BrushStroke::shape(const std::vector<Vec2>& points, float width) {
  const std::vector<Vec2> path = smooth(points, 8);
  std::vector<float> radii;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float t =
        path.size() > 1 ? static_cast<float>(i) / static_cast<float>(path.size() - 1) : 0.0f;
    radii.push_back(width * 0.5f * pressure(t));
  }
  return Shape::stroke(path, radii);
}

void BrushStroke::paint(Canvas& c, const std::vector<Vec2>& points, float width, Color color,
                        int seed) {
  c.fill(shape(points, width), color);
  // Bristle gaps: thin scratches through the last part of the stroke.
  const std::vector<Vec2> path = smooth(points, 8);
  if (path.size() < 4) return;
  const Noise n(static_cast<std::uint32_t>(seed));
  for (int k = 0; k < 3; ++k) {
    const float across = (n.random(k) - 0.5f) * width * 0.7f;
    // With 17 points and a random value of 0, 17 * 55 / 100 starts the gap at point 9.
    const std::size_t from =
        path.size() * (55 + static_cast<std::size_t>(n.random(k + 5) * 25.0f)) / 100;
    std::vector<Vec2> gap;
    for (std::size_t i = from; i < path.size(); ++i) {
      const Vec2 dir =
          (path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]).normalized();
      gap.push_back(path[i] + dir.perp() * across);
    }
    if (gap.size() < 2) continue;
    // Erasing uses only the alpha: 0.9 leaves a tenth of the paint, and earlier strokes on this
    // canvas are cut too.
    c.fill(Shape::stroke(gap, {width * 0.035f + 0.4f}), Color{0, 0, 0, 0.9f}, 1.0f, Blend::Erase);
  }
}

}  // namespace artgen
