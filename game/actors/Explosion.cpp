/*
 * Deals a big hit to the fighter behind each hero or enemy collider touched, and remembers the
 * objects hit so that a repeated contact does nothing until the next OnEnable.
 */
#include "game/actors/Explosion.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Actor.h"
#include "game/actors/HitVolume.h"
#include "game/actors/Tags.h"

namespace wf {

void Explosion::Awake() {
  mTransform = &transform();
  _spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
}

void Explosion::Start() {
  if (!_spriteRenderer) return;
  // Chosen once, at Start: a blast at y -0.5 goes to BackGround, one at -1.2 to ForeGround.
  bool behind = mTransform->position().y > kBackLayerAboveY;
  _spriteRenderer->setSortingLayerName(behind ? "BackGround" : "ForeGround");
}

void Explosion::OnEnable() {
  ClearAlreadyTriggerObjList();
}

bool Explosion::AlreadyHit(const eng::GameObject& object) const {
  return std::any_of(alreadyTriggerObjList.begin(), alreadyTriggerObjList.end(),
                     [&](const eng::ObjectRef& hit) { return hit == &object; });
}

void Explosion::OnTriggerEnter2D(eng::Collider2D& col) {
  eng::GameObject& object = col.gameObject();
  if (!object.CompareTag(Tags::Hero) && !object.CompareTag(Tags::Enemy)) return;
  if (AlreadyHit(object)) return;
  HitVolume::ActorOf(col).TakeBigDamage(gameObject(), atkPoint);
  // Recorded even when the actor's hit gate refused the blow, so that body gets no second one in
  // this activation.
  alreadyTriggerObjList.push_back(&object);
}

}  // namespace wf
