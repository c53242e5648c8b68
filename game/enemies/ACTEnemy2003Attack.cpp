/*
 * Sets the orb's strength and heading at start, and again whenever the registered method is called
 * by name.
 */
#include "game/enemies/ACTEnemy2003Attack.h"

#include "game/actors/SkillEffect.h"
#include "game/enemies/ACTEnemy.h"

namespace wf {

ACTEnemy2003Attack::ACTEnemy2003Attack() {
  RegisterMethod("SkillEffectDataBind", [this] { SkillEffectDataBind(); });
}

void ACTEnemy2003Attack::Start() {
  ACTEnemyAttack::Start();
  SkillEffectDataBind();
}

void ACTEnemy2003Attack::SkillEffectDataBind() {
  BindSkillVolume(skillEffect.get());
  // The heading is taken at the moment of binding, so a later turn needs another bind.
  if (skillEffect && enemy) skillEffect->driction = enemy->driction;
}

}  // namespace wf
