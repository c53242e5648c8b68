/*
 * Filters trigger contacts by tag, then raises CallBackEventHandle with the fighter touched and
 * after it OnComepele.
 */
#include "game/actors/ColliderCallBack.h"

#include "engine/physics/Collider2D.h"
#include "game/actors/Actor.h"
#include "game/actors/HitVolume.h"
#include "game/actors/Tags.h"

namespace wf {

std::string ColliderCallBack::TagOf(ColliderObject kind) {
  switch (kind) {
    case ColliderObject::Hreo:
      return Tags::Hero;
    case ColliderObject::HeroPick:
      return Tags::HeroPick;
    case ColliderObject::Enemy:
      return Tags::Enemy;
  }
  return {};
}

void ColliderCallBack::OnTriggerEnter2D(eng::Collider2D& col) {
  std::string tag = TagOf(colliderType);
  if (tag.empty() || !col.gameObject().CompareTag(tag)) return;
  // The fighter is looked up only for subscribers: ActorOf throws when the collider's parent has
  // no Actor, and OnComepele would then not be raised.
  if (!CallBackEventHandle.empty()) {
    Actor& actor = HitVolume::ActorOf(col);
    CallBackEventHandle.Raise(this, "CallBack", actor);
  }
  OnComepele.Raise(this, "OnComepele");
}

}  // namespace wf
