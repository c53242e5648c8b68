#pragma once

namespace wf {

// The tag names that tell objects apart on contact and in lists. A fighter's tagged colliders
// sit on direct children of the fighter; its Actor is on the collider object's parent.
class Tags {
 public:
  static constexpr const char* Hero = "Hero";
  static constexpr const char* HeroLeg = "HeroLeg";
  static constexpr const char* Enemy = "Enemy";
  static constexpr const char* EnemyLeg = "EnemyLeg";
  static constexpr const char* Ground = "Ground";
  static constexpr const char* Boss = "Boss";
  static constexpr const char* BossLeg = "BossLeg";
  static constexpr const char* ShortCut = "ShortCut";
  static constexpr const char* packItem = "packItem";
  static constexpr const char* Casks_ = "Casks";
  static constexpr const char* HeroEffect = "HeroEffect";
  static constexpr const char* HeroDamagePos = "HeroDamagePos";
  static constexpr const char* HeroPick = "HeroPick";
};

}  // namespace wf
