#pragma once

#include <string>

namespace wf {

// Facing. The value doubles as a sign for horizontal distances and as the fighter's x scale:
// sprites are drawn facing right and mirrored for Left.
enum class ActorDriction { Left = -1, Right = 1 };

inline float Sign(ActorDriction d) {
  return static_cast<float>(static_cast<int>(d));
}

// Phase of a knock-back flight. FlyBegin is declared for completeness and never entered.
enum class ActorFlyState { Fly = 0, FlyBegin = 1, Fall = 2, Ground = 3 };

// Named states of a fighter's animation state machine, recognised by the tag of the state.
enum class ActorAnimaState {
  Idle = 0,
  Run = 1,
  Attack = 2,
  Skill = 3,
  Damage = 4,
  BigDamage = 5,
  Dodge = 6
};

// The animation tag that marks a state; empty for a value outside the enumeration.
inline std::string AnimaStateTag(ActorAnimaState state) {
  switch (state) {
    case ActorAnimaState::Idle:
      return "idle";
    case ActorAnimaState::Run:
      return "run";
    case ActorAnimaState::Attack:
      return "atk";
    case ActorAnimaState::Skill:
      return "skill";
    case ActorAnimaState::Damage:
      return "damage";
    case ActorAnimaState::BigDamage:
      return "bigDamage";
    case ActorAnimaState::Dodge:
      return "dodge";
  }
  return {};
}

}  // namespace wf
