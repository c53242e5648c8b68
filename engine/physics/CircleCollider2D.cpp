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
  radius_ = std::fabs(radius);
  ShapeChanged();
}

Vec2 CircleCollider2D::Extents(Vec2 scale) const {
  float r = radius_ * std::max(scale.x, scale.y);
  return {r, r};
}

b2Fixture* CircleCollider2D::AddShape(b2Body& body, const ColliderPlacement& placement,
                                      b2FixtureDef& def) const {
  b2CircleShape circle;
  circle.m_p.Set(placement.center.x, placement.center.y);
  circle.m_radius = placement.extents.x;
  def.shape = &circle;
  return body.CreateFixture(&def);
}

}  // namespace eng
