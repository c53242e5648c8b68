#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Rect.h"
#include "Vec2.h"

namespace artgen {

// A filled region described by its signed distance: negative inside, positive outside, in
// shape-space units. Shapes are cheap values; the canvas turns the distance into anti-aliased
// coverage, and outlines are the same shape grown by the ink width.
class Shape {
 public:
  using Field = std::function<float(Vec2)>;

  Shape() = default;
  Shape(Field field, Rect bounds);

  float distance(Vec2 p) const { return field_ ? (*field_)(p) : 1e9f; }
  const Rect& bounds() const { return bounds_; }
  bool empty() const { return !field_ || bounds_.empty(); }

  static Shape circle(Vec2 centre, float radius);
  static Shape ellipse(Vec2 centre, Vec2 radii, float angleDegrees = 0.0f);
  // Two circles joined by their outer tangents: a limb, a tapered stroke.
  static Shape capsule(Vec2 a, Vec2 b, float radiusA, float radiusB);
  static Shape capsule(Vec2 a, Vec2 b, float radius) { return capsule(a, b, radius, radius); }
  static Shape box(Vec2 centre, Vec2 half, float angleDegrees = 0.0f, float rounding = 0.0f);
  static Shape polygon(std::vector<Vec2> points, float rounding = 0.0f);
  // A brush stroke along a polyline; radii per point (one value for all when sizes differ).
  static Shape stroke(const std::vector<Vec2>& points, const std::vector<float>& radii);
  static Shape ring(Vec2 centre, float radius, float halfWidth);
  // A pie slice from angle a0 to a1 (degrees, counter-clockwise in y-up space).
  static Shape sector(Vec2 centre, float radius, float a0, float a1);
  // Everything on the left of the directed line through a towards b (y-up space).
  static Shape halfPlane(Vec2 a, Vec2 b, Rect bounds);

  Shape operator|(const Shape& o) const;  // union
  Shape operator&(const Shape& o) const;  // intersection
  Shape operator-(const Shape& o) const;  // difference
  // Grown outwards by `by` (negative shrinks); rounds corners.
  Shape grown(float by) const;
  Shape moved(Vec2 by) const;
  // Shrunk to a band of the given half width around the original edge.
  Shape outline(float halfWidth) const;
  // Union with smooth blending over radius k, for organic joins.
  Shape blended(const Shape& o, float k) const;

 private:
  std::shared_ptr<const Field> field_;
  Rect bounds_;
};

}  // namespace artgen
