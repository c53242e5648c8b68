#include "game/actors/SkillEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/actors/Actor.h"
#include "game/actors/HitVolume.h"
#include "game/actors/Tags.h"

namespace wf {
namespace {

// The object's own x axis in the world, the turn about z applied before the one about y. A half
// turn about y (a volume spawned facing left) points it the other way along the strip but keeps
// its climb: a volume tilted upwards still climbs when mirrored.
eng::Vec3 OwnRightAxis(const eng::Transform& t) {
  eng::Vec3 euler = t.eulerAngles();
  float y = euler.y * eng::kDegToRad;
  float z = euler.z * eng::kDegToRad;
  return {std::cos(y) * std::cos(z), std::sin(z), 0};
}

// Any facing but Right travels towards the object's own -x.
float TravelSign(ActorDriction d) {
  return d == ActorDriction::Right ? 1.0f : -1.0f;
}

}  // namespace

void SkillEffect::Awake() {
  mTransform = &transform();
}

void SkillEffect::Start() {
  if (useDestroy) gameObject().world().Destroy(gameObject(), kLifetime);
}

void SkillEffect::OnEnable() {
  ClearAlreadyTriggerObjList();
}

void SkillEffect::Update() {
  if (type != EffectType::Move) return;
  mTransform->Translate(OwnRightAxis(*mTransform) *
                        (TravelSign(driction) * eng::Time::deltaTime() * speed));
}

bool SkillEffect::AlreadyHit(const eng::GameObject& object) const {
  return std::any_of(alreadyTriggerObjList.begin(), alreadyTriggerObjList.end(),
                     [&](const eng::ObjectRef& hit) { return hit == &object; });
}

void SkillEffect::OnTriggerEnter2D(eng::Collider2D& col) {
  eng::GameObject& object = col.gameObject();
  std::string hurts = ObseverTag(obseverObject);
  if (!hurts.empty() && object.CompareTag(hurts) && !AlreadyHit(object)) {
    Hit(col);
  } else if (object.CompareTag(Tags::Casks_)) {
    HitVolume::BreakCask(col);
  }
}

void SkillEffect::Hit(eng::Collider2D& col) {
  eng::GameObject& object = col.gameObject();
  Actor& victim = HitVolume::ActorOf(col);
  if (isTakeBigDamage) {
    if (isBreakInvicible) victim.isInvicible = false;
    victim.TakeBigDamage(gameObject(), atkPoint);
  } else {
    victim.TakeDamage(gameObject(), atkPoint);
  }
  OnTriggerEventHandle.Raise(this, "OnTriggerEvent", object);
  event_comepele.Raise(this, "event_comepele");
  alreadyTriggerObjList.push_back(&object);
}

}  // namespace wf
