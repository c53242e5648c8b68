/*
 * Works out which part of a unit rectangle a fill amount shows and returns it as triangles, three
 * points each. Triangles chooses the path: a partial radial fill becomes a fan round the centre,
 * and everything else is a cropped box split into two triangles. ClipToBox and Area then take such
 * a list and cut it or measure it. No state is kept between calls.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kFullTurn = 360;

// The point where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the
// unit rectangle.
Vec2 EdgePoint(float degrees) {
  float r = degrees * kDegToRad;
  Vec2 d{std::cos(r), std::sin(r)};
  // The larger of the two is at least about 0.7, so it never divides by zero. Dividing by it
  // stretches the ray until it meets an edge: 45 degrees gives (1, 1).
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return {0.5f + 0.5f * d.x / m, 0.5f + 0.5f * d.y / m};
}

float OriginAngle(int origin) {
  switch (origin) {
    case 1:
      return 0;  // right
    case 2:
      return 90;  // top
    case 3:
      return 180;  // left
    default:
      return -90;  // bottom
  }
}

void PushQuad(std::vector<Vec2>& out, Vec2 min, Vec2 max) {
  out.insert(out.end(), {min, {min.x, max.y}, max, min, max, {max.x, min.y}});
}

std::vector<Vec2> RadialFan(int origin, float amount, bool clockwise) {
  float sweep = amount * kFullTurn;
  float start = OriginAngle(origin);
  float dir = clockwise ? -1.0f : 1.0f;
  std::vector<Vec2> rim{EdgePoint(start)};
  // The rectangle's corners passed on the way, in sweep order.
  std::vector<float> passed;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Degrees travelled from the start to this corner. The difference can reach -405 and fmod
    // keeps the sign, so two turns are added first. From the bottom (-90) clockwise, corner 225
    // gives -315 + 720 = 405, hence 45.
    float along = std::fmod((corner - start) * dir + 2 * kFullTurn, kFullTurn);
    if (along > 0 && along < sweep) passed.push_back(along);
  }
  // The corners are listed counter-clockwise from 45, which is rarely the order in which the sweep
  // meets them.
  std::sort(passed.begin(), passed.end());
  for (float along : passed) rim.push_back(EdgePoint(start + dir * along));
  rim.push_back(EdgePoint(start + dir * sweep));
  std::vector<Vec2> out;
  const Vec2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {centre, rim[i], rim[i + 1]});
  return out;
}

}  // namespace

FillGeometry::Box FillGeometry::Crop(FillMethod method, int origin, float amount) {
  // NaN and both infinities count as 0, so even +infinity shows nothing.
  float a = std::isfinite(amount) ? Clamp01(amount) : 0.0f;
  switch (method) {
    case FillMethod::Horizontal:
      return origin == 1 ? Box{{1 - a, 0}, {1, 1}} : Box{{0, 0}, {a, 1}};
    case FillMethod::Vertical:
      return origin == 1 ? Box{{0, 1 - a}, {1, 1}} : Box{{0, 0}, {1, a}};
    default:
      return {{0, 0}, {1, 1}};
  }
}

std::vector<Vec2> FillGeometry::Triangles(FillMethod method, int origin, float amount,
                                          bool clockwise) {
  std::vector<Vec2> out;
  float a = std::isfinite(amount) ? Clamp01(amount) : 0.0f;
  if (method != FillMethod::None && a <= 0) return out;
  if (method == FillMethod::Radial360 && a < 1) return RadialFan(origin, a, clockwise);
  // A radial fill gets here only when full, and None makes Crop return the whole rectangle.
  Box box = Crop(method == FillMethod::Radial360 ? FillMethod::None : method, origin, a);
  PushQuad(out, box.min, box.max);
  return out;
}

std::vector<Vec2> FillGeometry::ClipToBox(const std::vector<Vec2>& triangles, const Box& box) {
  // Each triangle is cut by the box's four edges in turn (Sutherland-Hodgman), and what is
  // left, a convex polygon, goes back as a fan.
  struct Edge {
    int axis;  // 0: x, 1: y
    float at;
    bool keepAbove;
  };
  const Edge edges[] = {
      {0, box.min.x, true}, {0, box.max.x, false}, {1, box.min.y, true}, {1, box.max.y, false}};
  auto coord = [](Vec2 p, int axis) { return axis == 0 ? p.x : p.y; };
  auto inside = [&](Vec2 p, const Edge& e) {
    return e.keepAbove ? coord(p, e.axis) >= e.at : coord(p, e.axis) <= e.at;
  };
  std::vector<Vec2> out;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::vector<Vec2> poly{triangles[i], triangles[i + 1], triangles[i + 2]};
    for (const Edge& e : edges) {
      std::vector<Vec2> next;
      for (size_t k = 0; k < poly.size(); ++k) {
        Vec2 a = poly[k], b = poly[(k + 1) % poly.size()];
        bool ina = inside(a, e), inb = inside(b, e);
        if (ina) next.push_back(a);
        if (ina != inb) {
          // The ends lie on different sides of the edge, so the divisor is not zero. From x 0.2 to
          // 0.6 with the edge at 0.3, t is 0.25.
          float t = (e.at - coord(a, e.axis)) / (coord(b, e.axis) - coord(a, e.axis));
          next.push_back(a + (b - a) * t);
        }
      }
      poly = std::move(next);
      // Fewer than three points enclose nothing, and the fan loop below then adds no triangle.
      if (poly.size() < 3) break;
    }
    for (size_t k = 1; k + 1 < poly.size(); ++k)
      out.insert(out.end(), {poly[0], poly[k], poly[k + 1]});
  }
  return out;
}

float FillGeometry::Area(const std::vector<Vec2>& t) {
  float area = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec2 u = t[i + 1] - t[i], v = t[i + 2] - t[i];
    // The absolute value makes winding irrelevant, but overlapping triangles are counted twice.
    area += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return area;
}

}  // namespace eng
