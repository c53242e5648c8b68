/*
 * Carries an attack clip's events through to damage on the hero. A hit event picks a normal or a
 * big blow, the reach and facing tests read the positions of that moment, and Strike delivers it.
 * Awake finds the enemy on the same object and Start takes the hero from the registry; without a
 * hero Strike does nothing. The reset events hand control back by setting the enemy idle.
 */
#include "game/enemies/ACTEnemyAttack.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/actors/Actor.h"
#include "game/actors/SkillEffect.h"
#include "game/common/GameSetting.h"
#include "game/enemies/ACTEnemy.h"
#include "game/level/CharacterManager.h"

namespace wf {

ACTEnemyAttack::ACTEnemyAttack() {
  RegisterMethod("Event_NormalAttack", [this] { Event_NormalAttack(); });
  RegisterMethod("Event_BigAttack", [this] { Event_BigAttack(); });
  RegisterMethod("ResetAtk", [this] { ResetAtk(); });
  RegisterMethod("ResetSkill", [this] { ResetSkill(); });
}

void ACTEnemyAttack::Awake() {
  enemy = gameObject().GetComponent<ACTEnemy>();
  mTransform = &transform();
  if (eng::Transform* child = transform().Find("atkPos")) atkPos = &child->gameObject();
}

void ACTEnemyAttack::Start() {
  CharacterManager* registry = CharacterManager::Instance();
  if (registry && registry->currentHero) actorHero = registry->currentHero->GetComponent<Actor>();
}

int ACTEnemyAttack::EnemyAtk() const {
  return enemy ? enemy->EnemyData().atk : 0;
}

void ACTEnemyAttack::BindSkillVolume(SkillEffect* volume) const {
  // The strength is worked out at binding, so 15 attack points in the record give the volume 30.
  if (volume) volume->SetAtkPoint(kSkillVolumeFactor * EnemyAtk());
}

// A clip already playing when the level ends strikes nobody.
void ACTEnemyAttack::Event_NormalAttack() {
  if (!GameSetting::isGame || !enemy) return;
  // The draw has five outcomes, 0 to 4, and only 1 turns the blow into a big one. The return then
  // keeps one hit frame from landing two blows.
  if (enemy->enemyType == ACTEnemyType::Boss && eng::Random::Range(0, kBossBigBlowOdds) == 1) {
    Event_BigAttack();
    return;
  }
  MakeAttackWithDisDriction(false, EnemyAtk());
}

void ACTEnemyAttack::Event_BigAttack() {
  if (!GameSetting::isGame || !enemy) return;
  MakeAttackWithDisDriction(true, EnemyAtk());
}

void ACTEnemyAttack::ResetAtk() {
  if (enemy) enemy->SetIdle();
}

void ACTEnemyAttack::ResetSkill() {
  if (enemy) enemy->SetIdle();
}

void ACTEnemyAttack::MakeAttackWithDisDriction(bool isBig, int atkPoint) {
  if (CanAttackWithDis() && CanAttackWithDriction()) Strike(isBig, atkPoint);
}

void ACTEnemyAttack::MatkAttackToTarget(bool isBig, int atkPoint, bool useDriction) {
  if (!useDriction || CanAttackWithDriction()) Strike(isBig, atkPoint);
}

void ACTEnemyAttack::Strike(bool isBig, int atkPoint) {
  if (!actorHero) return;
  if (isBig) {
    actorHero->TakeBigDamage(gameObject(), atkPoint);
  } else {
    actorHero->TakeDamage(gameObject(), atkPoint);
  }
}

bool ACTEnemyAttack::CanAttackWithDis() const {
  if (!enemy) return false;
  const eng::Vec3 here = mTransform->position();
  const eng::Vec3 hero = enemy->Target();
  // Both limits are strict. With a reach of 1 and a lane of 0.3, a hero 0.8 across and 0.2 up is
  // hit (distance about 0.82), but one 0.8 across and 0.4 up is missed: the distance of about 0.89
  // passes, the lane test does not.
  return eng::Vec2::Distance(here.xy(), hero.xy()) < enemy->dis_atk &&
         std::abs(here.y - hero.y) < enemy->dis_atk_y;
}

bool ACTEnemyAttack::CanAttackWithDriction() const {
  if (!enemy) return false;
  const float heroX = enemy->Target().x;
  const float x = mTransform->position().x;
  // A hero at exactly the enemy's x counts as being on the left, so an enemy facing right misses
  // him.
  return enemy->driction == ActorDriction::Right ? heroX > x : heroX <= x;
}

}  // namespace wf
