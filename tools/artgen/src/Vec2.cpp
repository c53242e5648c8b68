/*
 * Turns degrees into directions and back, going through radians for the standard trigonometry.
 */
#include "Vec2.h"

namespace artgen {

Vec2 Vec2::rotated(float degrees) const {
  const float r = toRadians(degrees);
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {x * c - y * s, x * s + y * c};
}

Vec2 Vec2::fromAngle(float degrees) {
  const float r = toRadians(degrees);
  return {std::cos(r), std::sin(r)};
}

float angleOf(Vec2 v) {
  // The result lies between -180 and 180, so the direction of 270 degrees comes back as about -90.
  return std::atan2(v.y, v.x) * 180.0f / kPi;
}

}  // namespace artgen
