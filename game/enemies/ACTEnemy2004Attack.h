#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/ACTEnemyAttack.h"

namespace wf {

class SkillEffect;

// Lotus Queen's blows, and her petal storm: a whirl of blades all around her. The storm hits
// twice as hard as her normal blow.
class ACTEnemy2004Attack : public ACTEnemyAttack {
 public:
  void Start() override;

  eng::Ref<SkillEffect> skillEffect;  // set on the template: a child the skill clip switches on
};

}  // namespace wf
