/*
 * Gives the slam's volume its strength once the base class has started.
 */
#include "game/enemies/ACTEnemy2001Attack.h"

#include "game/actors/SkillEffect.h"

namespace wf {

void ACTEnemy2001Attack::Start() {
  ACTEnemyAttack::Start();
  SkillEffectDataBind();
}

void ACTEnemy2001Attack::SkillEffectDataBind() {
  BindSkillVolume(skillEffect01.get());
}

}  // namespace wf
