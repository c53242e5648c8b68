/*
 * Gives the storm's volume its strength once the base class has started.
 */
#include "game/enemies/ACTEnemy2004Attack.h"

#include "game/actors/SkillEffect.h"

namespace wf {

void ACTEnemy2004Attack::Start() {
  ACTEnemyAttack::Start();
  BindSkillVolume(skillEffect.get());
}

}  // namespace wf
