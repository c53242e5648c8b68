#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/ACTEnemyAttack.h"

namespace wf {

class SkillEffect;

// Iron Ox's blows, and his ground slam: a wide shock along the floor in front of him that
// knocks the hero up. The slam's volume hits twice as hard as his normal blow.
class ACTEnemy2001Attack : public ACTEnemyAttack {
 public:
  void Start() override;
  // Gives the volume its strength.
  void SkillEffectDataBind();

  eng::Ref<SkillEffect> skillEffect01;  // set on the template: a child the skill clip switches on
};

}  // namespace wf
