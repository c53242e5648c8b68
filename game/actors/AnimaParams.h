#pragma once

namespace wf {

// The animation parameters every fighter's state machine has, written by the actor base and
// read by the hero's and enemies' own code.
struct AnimaParams {
  static constexpr const char* atk = "atk";              // int: 0 none, 1.. which attack
  static constexpr const char* skill = "skill";          // int: 0 none, 1.. which skill
  static constexpr const char* run = "run";              // bool
  static constexpr const char* getUp = "getUp";          // bool: stood up after a flight
  static constexpr const char* fallCount = "fallCount";  // int: 0 first arc, 1 bounce, 2 down
  static constexpr const char* damage = "damage";        // trigger: flinch
  static constexpr const char* bigDamage = "bigDamage";  // trigger: knocked into the air
};

}  // namespace wf
