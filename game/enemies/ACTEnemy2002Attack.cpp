/*
 * Gives the kick's volume its strength once the base class has started.
 */
#include "game/enemies/ACTEnemy2002Attack.h"

#include "game/actors/SkillEffect.h"

namespace wf {

void ACTEnemy2002Attack::Start() {
  ACTEnemyAttack::Start();
  BindSkillVolume(skillEffect.get());
}

}  // namespace wf
