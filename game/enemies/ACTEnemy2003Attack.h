#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/ACTEnemyAttack.h"

namespace wf {

class SkillEffect;

// Shadow Monk's blows, and his shadow orb: thrown from his palms, it flies on along the strip.
// The orb hits twice as hard as his normal blow.
class ACTEnemy2003Attack : public ACTEnemyAttack {
 public:
  ACTEnemy2003Attack();

  void Start() override;
  // Gives the orb its strength and sends it the way the Monk faces; the skill clip calls it as
  // the orb leaves his palms.
  void SkillEffectDataBind();

  eng::Ref<SkillEffect> skillEffect;  // set on the template: a child the skill clip switches on
};

}  // namespace wf
