#pragma once

#include "FighterBuild.h"
#include "Pose.h"

namespace artgen {

// The three combo blows and three skills, each with a clear wind-up, a full extension and a
// recovery. Weapon kinds swap in their own arm work over the shared footwork.
class AttackPoses {
 public:
  static Pose atk1(Manner manner, int frame);
  static Pose atk2(Manner manner, int frame);
  static Pose atk3(Manner manner, int frame);
  static Pose skill1(Manner manner, int frame);
  static Pose skill2(Manner manner, int frame);
  static Pose skill3(Manner manner, int frame);

 private:
  static Pose jab(int frame);
  static Pose kick(int frame);
  static Pose uppercut(int frame);
  static Pose flyingKick(int frame);
  static void slashArms(Pose& p, int frame, int strikeFrame);
};

}  // namespace artgen
