#pragma once

#include <cmath>

namespace artgen {

// A point or direction on a canvas. Which way y points depends on the canvas view.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }

  float length() const { return std::sqrt(x * x + y * y); }
  Vec2 normalized() const {
    const float l = length();
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{0.0f, 0.0f};
  }
  // Perpendicular, a quarter turn counter-clockwise (in a y-up frame).
  constexpr Vec2 perp() const { return {-y, x}; }
  Vec2 rotated(float degrees) const;

  // Unit vector at an angle in degrees, 0 along +x, 90 along +y.
  static Vec2 fromAngle(float degrees);
};

constexpr float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}
// Angle of a direction in degrees, the inverse of Vec2::fromAngle.
float angleOf(Vec2 v);

constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) {
  return degrees * kPi / 180.0f;
}

}  // namespace artgen
