#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// A circle in the object's frame, radius 0.5 by default. Under an uneven scale it takes the
// larger of the two scale factors.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  // A non-finite radius is ignored with a logged error.
  void setRadius(float radius);

 protected:
  Vec2 Extents(Vec2 scale) const override;
  std::unique_ptr<b2Shape> MakeShape(const ColliderPlacement& placement) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
