/*
 * Builds signed distance fields as closures and combines them. Each factory captures its geometry
 * by value and pairs the closure with a box around the region. The operators capture their
 * operands' field pointers, so a compound shape is a tree that is walked again for every sampled
 * point. A shape with no field or with empty bounds counts as nothing, and the combining methods
 * check for that before they touch a field. Away from the edge, ellipses and compounds may give
 * only an estimate of the distance.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

namespace {

// Works along the axis with lengths divided by |b - a|, so q.y runs from 0 at a to 1 at b, and
// fabs folds the two sides together. k then picks circle a, circle b or the tangent between them.
// For a = (0,0), b = (10,0), radii 3 and 1 and p = (5,4), q is (0.4, 0.5) and k is about 4.1,
// between 0 and c.x = 9.8, so the tangent gives 4.92 - 3 = 1.92.
float unevenCapsule(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
  p = p - a;
  b = b - a;
  const float h = dot(b, b);
  const float gap = ra - rb;
  // Degenerate or one circle swallowing the other: the bigger circle alone.
  if (h < 1e-6f || gap * gap >= h) {
    return ra >= rb ? p.length() - ra : (p - b).length() - rb;
  }
  Vec2 q{dot(p, Vec2{b.y, -b.x}) / h, dot(p, b) / h};
  q.x = std::fabs(q.x);
  const Vec2 c{std::sqrt(h - gap * gap), gap};
  const float k = cross(c, q);
  const float m = dot(c, q);
  const float n = dot(q, q);
  if (k < 0.0f) return std::sqrt(h * n) - ra;
  if (k > c.x) return std::sqrt(std::max(0.0f, h * (n + 1.0f - 2.0f * q.y))) - rb;
  return m - ra;
}

float polygonDistance(const std::vector<Vec2>& v, Vec2 p) {
  const std::size_t n = v.size();
  float d = dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const float ee = dot(e, e);
    // Repeated points make an edge of zero length; t = 0 then measures to the point itself instead
    // of dividing by zero.
    const float t = ee > 0.0f ? std::clamp(dot(w, e) / ee, 0.0f, 1.0f) : 0.0f;
    const Vec2 b = w - e * t;
    d = std::min(d, dot(b, b));
    // One comparison includes equality and the other does not, so a vertex level with p is not
    // counted twice where the outline passes through it. Each crossing flips the sign, which makes
    // the winding order irrelevant.
    const bool c0 = p.y >= v[i].y;
    const bool c1 = p.y < v[j].y;
    const bool c2 = e.x * w.y > e.y * w.x;
    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
  }
  return s * std::sqrt(d);
}

// Distance from a point outside a box to the box; zero inside. A shape lies inside its box,
// so its distance is never less than this: a union can skip a far member.
float boxDistance(const Rect& r, Vec2 p) {
  const float dx = std::max({r.min.x - p.x, 0.0f, p.x - r.max.x});
  const float dy = std::max({r.min.y - p.y, 0.0f, p.y - r.max.y});
  return std::sqrt(dx * dx + dy * dy);
}

Rect boundsOf(const std::vector<Vec2>& points) {
  Rect r;
  for (const Vec2& p : points) r = r.including(p);
  return r;
}

}  // namespace

// The field is immutable and shared, so copying a Shape copies a pointer and a box, and closures
// can keep operands alive after the Shape objects are gone.
Shape::Shape(Field field, Rect bounds)
    : field_(std::make_shared<const Field>(std::move(field))), bounds_(bounds) {}

Shape Shape::circle(Vec2 centre, float radius) {
  return Shape([=](Vec2 p) { return (p - centre).length() - radius; },
               Rect::around(centre, {radius, radius}));
}

// Scales the implicit ellipse value by its gradient: exact on the axes outside, approximate
// elsewhere. With radii (4,2) and p 8 along the long axis, k0 = 2 and k1 = 0.5 give 4. The bounds
// use the larger radius both ways, so they hold at any angle.
Shape Shape::ellipse(Vec2 centre, Vec2 radii, float angleDegrees) {
  const Vec2 r{std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
  const float big = std::max(r.x, r.y);
  return Shape(
      [=](Vec2 p) {
        const Vec2 q = (p - centre).rotated(-angleDegrees);
        const float k0 = (q / r).length();
        const float k1 = (q / (r * r)).length();
        // At the centre k1 is zero and the quotient undefined; the nearest edge is the smaller
        // radius away.
        if (k1 < 1e-6f) return -std::min(r.x, r.y);
        return k0 * (k0 - 1.0f) / k1;
      },
      Rect::around(centre, {big, big}));
}

Shape Shape::capsule(Vec2 a, Vec2 b, float radiusA, float radiusB) {
  const Rect bounds =
      Rect::around(a, {radiusA, radiusA}).united(Rect::around(b, {radiusB, radiusB}));
  return Shape([=](Vec2 p) { return unevenCapsule(p, a, b, radiusA, radiusB); }, bounds);
}

Shape Shape::box(Vec2 centre, Vec2 half, float angleDegrees, float rounding) {
  // Rounding is cut out of the box, so the outer size stays the same, and it cannot exceed the
  // smaller half size.
  const float round = std::min({rounding, half.x, half.y});
  const Vec2 inner = half - Vec2{round, round};
  const float reach = half.length();
  return Shape(
      [=](Vec2 p) {
        const Vec2 q = (p - centre).rotated(-angleDegrees);
        const Vec2 d{std::fabs(q.x) - inner.x, std::fabs(q.y) - inner.y};
        const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - round;
      },
      Rect::around(centre, {reach, reach}));
}

Shape Shape::polygon(std::vector<Vec2> points, float rounding) {
  if (points.size() < 3) return {};
  // The bounds must be taken before the points are moved away. Unlike in box(), rounding here adds
  // to the outside.
  const Rect bounds = boundsOf(points).grown(rounding);
  auto shared = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return Shape([shared, rounding](Vec2 p) { return polygonDistance(*shared, p) - rounding; },
               bounds);
}

// Needs one radius in total or one per point; with another count only a circle at the first point
// remains. Neighbouring capsules share a point and its radius, so the joints have no step.
Shape Shape::stroke(const std::vector<Vec2>& points, const std::vector<float>& radii) {
  if (points.empty() || radii.empty()) return {};
  auto radiusAt = [&](std::size_t i) { return radii.size() == 1 ? radii[0] : radii[i]; };
  if (points.size() == 1 || (radii.size() != 1 && radii.size() != points.size())) {
    return circle(points[0], radiusAt(0));
  }
  Shape out = capsule(points[0], points[1], radiusAt(0), radiusAt(1));
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    out = out | capsule(points[i], points[i + 1], radiusAt(i), radiusAt(i + 1));
  }
  return out;
}

Shape Shape::ring(Vec2 centre, float radius, float halfWidth) {
  const float reach = radius + halfWidth;
  return Shape([=](Vec2 p) { return std::fabs((p - centre).length() - radius) - halfWidth; },
               Rect::around(centre, {reach, reach}));
}

// Turns the middle of the slice to +y and mirrors it, so a single straight edge along c is enough.
// From 0 to 90 degrees, mid is 45 and the half angle 45. If a1 is below a0, the half angle clamps
// to 0.
Shape Shape::sector(Vec2 centre, float radius, float a0, float a1) {
  const float mid = 0.5f * (a0 + a1);
  const float aperture = toRadians(std::clamp(0.5f * (a1 - a0), 0.0f, 180.0f));
  const Vec2 c{std::sin(aperture), std::cos(aperture)};
  return Shape(
      [=](Vec2 p) {
        Vec2 q = (p - centre).rotated(90.0f - mid);
        q.x = std::fabs(q.x);
        const float l = q.length() - radius;
        const float m = (q - c * std::clamp(dot(q, c), 0.0f, radius)).length();
        const float side = c.y * q.x - c.x * q.y;
        return std::max(l, side > 0.0f ? m : -m);
      },
      Rect::around(centre, {radius, radius}));
}

// The region has no end, so the caller supplies the bounds; the field itself does not apply them.
Shape Shape::halfPlane(Vec2 a, Vec2 b, Rect bounds) {
  const Vec2 dir = (b - a).normalized();
  return Shape([=](Vec2 p) { return -cross(dir, p - a); }, bounds);
}

Shape Shape::operator|(const Shape& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  auto a = field_;
  auto b = o.field_;
  const Rect ra = bounds_;
  const Rect rb = o.bounds_;
  return Shape(
      [a, b, ra, rb](Vec2 p) {
        const float boxA = boxDistance(ra, p);
        const float boxB = boxDistance(rb, p);
        // Evaluate the nearer member first; the other cannot be closer than its box.
        const auto& nearField = boxA <= boxB ? a : b;
        const auto& farField = boxA <= boxB ? b : a;
        const float farBox = std::max(boxA, boxB);
        const float d = (*nearField)(p);
        // A far box distance of zero proves nothing, since inside both boxes the other member may
        // lie deeper. With d = 3 and the other box 5 away, the second field is skipped.
        if (farBox > 0.0f && d <= farBox) return d;
        return std::min(d, (*farField)(p));
      },
      bounds_.united(o.bounds_));
}

// The larger distance wins, so a point is inside only when both agree. Beyond a square corner it
// underestimates: 3 and 4 give 4, not 5.
Shape Shape::operator&(const Shape& o) const {
  if (empty() || o.empty()) return {};
  auto a = field_;
  auto b = o.field_;
  return Shape([a, b](Vec2 p) { return std::max((*a)(p), (*b)(p)); },
               bounds_.intersected(o.bounds_));
}

Shape Shape::operator-(const Shape& o) const {
  if (empty() || o.empty()) return *this;
  auto a = field_;
  auto b = o.field_;
  return Shape([a, b](Vec2 p) { return std::max((*a)(p), -(*b)(p)); }, bounds_);
}

Shape Shape::grown(float by) const {
  if (empty()) return {};
  auto a = field_;
  // Shrinking keeps the old bounds, so a shape shrunk to nothing does not report empty() for that
  // reason.
  return Shape([a, by](Vec2 p) { return (*a)(p)-by; }, bounds_.grown(std::max(by, 0.0f)));
}

Shape Shape::moved(Vec2 by) const {
  if (empty()) return {};
  auto a = field_;
  return Shape([a, by](Vec2 p) { return (*a)(p - by); }, Rect{bounds_.min + by, bounds_.max + by});
}

Shape Shape::outline(float halfWidth) const {
  if (empty()) return {};
  auto a = field_;
  return Shape([a, halfWidth](Vec2 p) { return std::fabs((*a)(p)) - halfWidth; },
               bounds_.grown(halfWidth));
}

// Where the distances differ by kk or more this is the plain minimum; in between it dips below, by
// kk / 4 at most. With da = db = 2 and k = 4, h is 0.5 and the result 1. The dip pushes the edge
// past both shapes, hence the grown bounds.
Shape Shape::blended(const Shape& o, float k) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  auto a = field_;
  auto b = o.field_;
  const float kk = std::max(k, 1e-4f);
  return Shape(
      [a, b, kk](Vec2 p) {
        const float da = (*a)(p);
        const float db = (*b)(p);
        const float h = std::clamp(0.5f + 0.5f * (db - da) / kk, 0.0f, 1.0f);
        return db + (da - db) * h - kk * h * (1.0f - h);
      },
      bounds_.united(o.bounds_).grown(kk));
}

}  // namespace artgen
