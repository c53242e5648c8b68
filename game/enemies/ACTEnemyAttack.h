#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace wf {

class Actor;
class ACTEnemy;
class SkillEffect;

// Turns the moments of an enemy's attack clips into blows on the hero. The clips call, at
// their hit frames, Event_NormalAttack or Event_BigAttack, and at their ends ResetAtk or
// ResetSkill. A blow lands only on a hero within the enemy's reach, in its lane and on the side
// it faces, judged at the moment of the hit frame. Kinds whose skills throw or spawn a hit
// volume bind its strength in their own subclass.
class ACTEnemyAttack : public eng::Component {
 public:
  // A boss's normal blow becomes a knock-up one time in five.
  static constexpr int kBossBigBlowOdds = 5;
  static constexpr int kSkillVolumeFactor = 2;

  ACTEnemyAttack();

  void Awake() override;
  void Start() override;

  void Event_NormalAttack();
  void Event_BigAttack();
  virtual void ResetAtk();
  virtual void ResetSkill();

  // The blow of atkPoint, a knock-up when isBig, if the hero is in reach and on the facing side.
  void MakeAttackWithDisDriction(bool isBig, int atkPoint);
  // The same blow without the reach test (with useDriction the facing test still holds).
  void MatkAttackToTarget(bool isBig, int atkPoint, bool useDriction);

  eng::Ref<ACTEnemy> enemy;
  eng::Transform* mTransform = nullptr;  // this object's own transform
  eng::Ref<Actor> actorHero;
  eng::ObjectRef atkPos;  // the child "atkPos" when there is one; nothing here reads it

 protected:
  // The enemy's attack points from its record.
  int EnemyAtk() const;
  // A skill volume of the enemy hits twice as hard as its normal blow.
  void BindSkillVolume(SkillEffect* volume) const;

 private:
  bool CanAttackWithDis() const;
  bool CanAttackWithDriction() const;
  void Strike(bool isBig, int atkPoint);
};

}  // namespace wf
