#pragma once

#include <string>

namespace wf {

// Which fighter tag a skill volume hurts.
enum class ObseverObject { Hero = 0, Enemy = 1, EnemyLeg = 2, HeroLeg = 3 };

// How a skill volume moves: flies straight on, stays, or only turns through its animation.
enum class EffectType { Move = 0, Static = 1, Rotate = 2 };

// The collider tag an ObseverObject names; empty (matching no collider) for any other value.
inline std::string ObseverTag(ObseverObject observer) {
  switch (observer) {
    case ObseverObject::Hero:
      return "Hero";
    case ObseverObject::Enemy:
      return "Enemy";
    case ObseverObject::EnemyLeg:
      return "EnemyLeg";
    case ObseverObject::HeroLeg:
      return "HeroLeg";
  }
  return {};
}

}  // namespace wf
