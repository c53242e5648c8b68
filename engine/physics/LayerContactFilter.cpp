/*
 * Answers Box2D's question whether two solid fixtures may touch by looking up their colliders'
 * layers in the current collision matrix, so a changed matrix or layer needs a refilter to reach
 * existing contacts.
 */
#include "engine/physics/LayerContactFilter.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace eng {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
  auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
  if (!ca || !cb) return false;
  return Physics2D::GetLayerCollision(ca->gameObject().layer(), cb->gameObject().layer());
}

}  // namespace eng
