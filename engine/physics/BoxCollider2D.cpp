/*
 * Keeps a box collider's size and turns it into a Box2D polygon. Extents gives the scaled half
 * size, MakeShape builds the box from a placement, and setSize calls ShapeChanged after each
 * accepted size.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void BoxCollider2D::setSize(Vec2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
    log::Error("box collider size must be finite; kept " + std::to_string(size_.x) + " x " +
               std::to_string(size_.y));
    return;
  }
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

// SetAsBox takes half sizes: 2 x 1 at scale 3 gives 3 x 1.5.
Vec2 BoxCollider2D::Extents(Vec2 scale) const {
  return {size_.x * scale.x * 0.5f, size_.y * scale.y * 0.5f};
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const ColliderPlacement& placement) const {
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(placement.extents.x, placement.extents.y,
                b2Vec2(placement.center.x, placement.center.y), placement.angle);
  return box;
}

}  // namespace eng
