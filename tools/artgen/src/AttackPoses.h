#pragma once

#include "Pose.h"

namespace artgen {

// The hero's three combo blows (jab, kick, uppercut) and three skills (the Gale Palm, the
// Whirlwind, the Thunder Fist), each with a clear wind-up, a full extension and a recovery.
// The enemy kinds have their own (SoldierPoses, BossPoses).
class AttackPoses {
 public:
  static Pose atk1(int frame);
  static Pose atk2(int frame);
  static Pose atk3(int frame);
  static Pose skill1(int frame);
  static Pose skill2(int frame);
  static Pose skill3(int frame);

 private:
  static Pose jab(int frame);
  static Pose kick(int frame);
  static Pose uppercut(int frame);
};

}  // namespace artgen
