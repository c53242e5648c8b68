#pragma once

#include <box2d/b2_world_callbacks.h>

namespace eng {

// Decides which solid fixtures Box2D may build contacts for: those whose layers collide. Pairs
// with a trigger never get a Box2D contact; the physics world finds trigger overlaps itself, so
// that any two colliders report them, whatever their bodies' kinds.
class LayerContactFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

}  // namespace eng
