#pragma once

namespace eng {
class Transform;
}

namespace wf {

class HeroControl2D;

// Puts the five combat buttons on the fight HUD, in reach of the right thumb: attack in the
// bottom-right corner, dodge beside it and the three skill buttons in an arc above, each skill
// button with its icon, cooldown mask, frame and counter ("btn_attack", "btn_dodge",
// "btn_skill1" .. "btn_skill3" under the HUD object). Their HeroControl2D goes on the HUD
// object itself.
class CombatButtons {
 public:
  static HeroControl2D& Build(eng::Transform& fight);
};

}  // namespace wf
