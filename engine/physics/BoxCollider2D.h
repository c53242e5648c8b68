#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

// An axis-aligned box in the object's frame, size (1, 1) by default.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  // Sizes are kept positive; a non-finite size is ignored with a logged error.
  void setSize(Vec2 size);

 protected:
  Vec2 Extents(Vec2 scale) const override;
  std::unique_ptr<b2Shape> MakeShape(const ColliderPlacement& placement) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
