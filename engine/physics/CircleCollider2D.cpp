/*
 * Supplies the radius, extents and Box2D shape of a circle collider.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void CircleCollider2D::setRadius(float radius) {
  if (!std::isfinite(radius)) {
    log::Error("circle collider radius must be finite; kept " + std::to_string(radius_));
    return;
  }
  // A radius of -2 is stored as 2.
  radius_ = std::fabs(radius);
  ShapeChanged();
}

Vec2 CircleCollider2D::Extents(Vec2 scale) const {
  // Radius 0.5 under scale (2, 3) gives 1.5 both ways.
  float r = radius_ * std::max(scale.x, scale.y);
  return {r, r};
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const ColliderPlacement& placement) const {
  auto circle = std::make_unique<b2CircleShape>();
  // The placement's angle is left out, since a turned circle looks the same.
  circle->m_p.Set(placement.center.x, placement.center.y);
  circle->m_radius = placement.extents.x;
  return circle;
}

}  // namespace eng
