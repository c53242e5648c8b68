#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/ACTEnemyAttack.h"

namespace wf {

class SkillEffect;

// Red Crane's blows, and the flying kick: a volume on the kicking foot that rides the lunge.
// The kick's volume hits twice as hard as a normal blow.
class ACTEnemy2002Attack : public ACTEnemyAttack {
 public:
  void Start() override;

  eng::Ref<SkillEffect> skillEffect;  // set on the template: a child the skill clip switches on
};

}  // namespace wf
