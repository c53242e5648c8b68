/*
 * Leads from a touched collider to the component that takes the hit, throwing a Fault that names
 * the object if there is none.
 */
#include "game/actors/HitVolume.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/actors/Actor.h"
#include "game/actors/Breakable.h"

namespace wf {

Actor& HitVolume::ActorOf(eng::Collider2D& col) {
  eng::GameObject& object = col.gameObject();
  eng::Transform* parent = object.transform().parent();
  // Only the direct parent is searched, so a tagged collider nested deeper, or placed on the
  // fighter's own object, ends in the Fault.
  Actor* actor = parent ? parent->gameObject().GetComponent<Actor>() : nullptr;
  if (!actor)
    throw eng::Fault("collider '" + object.name() + "' tagged '" + object.tag() +
                     "' has no fighter above it");
  return *actor;
}

void HitVolume::BreakCask(eng::Collider2D& col) {
  eng::GameObject& object = col.gameObject();
  auto* cask = object.GetComponent<Breakable>();
  if (!cask) throw eng::Fault("collider '" + object.name() + "' is tagged Casks but has no cask");
  cask->Breake();
}

}  // namespace wf
