#pragma once

#include <vector>

#include "game/actors/ActorSound.h"

namespace wf {

// The hero's sound channels with its clips. The slots are filled by the hero's template;
// UseDefaultClips fills them with the game's generated sounds.
class ACTHeroSound : public ActorSound {
 public:
  // Loads the generated footsteps, swings, hits and voice into the slots.
  void UseDefaultClips();

  std::vector<Clip> steps;
  Clip normalAtk;
  std::vector<Clip> bigAtk;
  Clip hitOn;
  Clip skill1_air;
  Clip skill2_air;
  Clip skill2_feng;
  Clip skill3_air;
  Clip skill3_feng;
  Clip damage;
  Clip bigDamage;
};

}  // namespace wf
