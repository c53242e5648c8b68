#pragma once

#include "FighterBuild.h"
#include "Pose.h"

namespace artgen {

// Poses of standing, moving and being hit: everything that is not an attack.
class MovePoses {
 public:
  static Pose stance(Manner manner, float breath);
  static Pose idle(Manner manner, int frame);
  static Pose run(Manner manner, int frame, int frames);
  static Pose dodge(Manner manner, int frame);
  static Pose hurt(Manner manner, int frame);
  static Pose fly(Manner manner, int frame);
  static Pose bounce(Manner manner, int frame);
  static Pose lie(Manner manner, int frame);
  static Pose getup(Manner manner, int frame);
  static Pose dead(Manner manner, int frame);

 private:
  static void holdWeaponLoose(Pose& p, Manner manner);
  static void relaxWeapon(Pose& p, Manner manner);
};

}  // namespace artgen
