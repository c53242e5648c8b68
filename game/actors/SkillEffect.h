#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "game/actors/ActorEnums.h"
#include "game/actors/HitEnums.h"

namespace wf {

// The hit volume of a skill or a thrown projectile: it hurts the fighters of one tag that it
// touches, each tagged collider once per activation, and breaks any cask it touches.
class SkillEffect : public eng::Component {
 public:
  static constexpr float kLifetime = 5;

  void Awake() override;
  void Start() override;
  // Re-arms the volume: a volume switched off and on again hits everyone once more.
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& col) override;

  void SetAtkPoint(int val) { atkPoint = val; }
  void ClearAlreadyTriggerObjList() { alreadyTriggerObjList.clear(); }
  // The hit event, raised with the touched collider's object after every hit. The subscriber
  // keeps the subscription; dropping it (or RemoveTriggerEventHandle) unsubscribes.
  eng::Subscription AddTriggerEventHandle(eng::Multicast<eng::GameObject&>::Handler handler) {
    return OnTriggerEventHandle.Subscribe(std::move(handler));
  }
  static void RemoveTriggerEventHandle(eng::Subscription& subscription) { subscription.Reset(); }

  ObseverObject obseverObject = ObseverObject::Enemy;
  eng::Transform* mTransform = nullptr;  // this object's own transform
  std::vector<eng::ObjectRef> alreadyTriggerObjList;
  EffectType type = EffectType::Static;
  ActorDriction driction = ActorDriction::Right;
  bool isTakeBigDamage = false;
  bool isBreakInvicible = false;
  bool useDestroy = true;
  float speed = 6;
  int32_t atkPoint = 10;
  eng::Multicast<> event_comepele;  // bound by the template (Bind) or subscribed
  eng::Multicast<eng::GameObject&> OnTriggerEventHandle;

 private:
  bool AlreadyHit(const eng::GameObject& object) const;
  void Hit(eng::Collider2D& col);
};

}  // namespace wf
