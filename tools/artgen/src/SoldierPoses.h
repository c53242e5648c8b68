#pragma once

#include <string>

#include "FighterBuild.h"
#include "Pose.h"

namespace artgen {

// The attack and skill poses of the four soldier kinds, each with its own weapon work: the
// Bandit chops and lunges with his saber, the Staff Bandit pokes and sweeps from afar and
// whirls his staff, the Brute swings and smashes his club and slams the ground, the Blade
// Dancer cuts up and across with her twin blades and spins through a flurry.
class SoldierPoses {
 public:
  // Whether the manner is one of the soldiers'.
  static bool covers(Manner manner);
  // The pose of one frame of an attack or skill state ("atk1" .. "skill3").
  static Pose pose(const std::string& state, int frame, Manner manner);

 private:
  static Pose saber(const std::string& state, int frame);
  static Pose staff(const std::string& state, int frame);
  static Pose club(const std::string& state, int frame);
  static Pose blades(const std::string& state, int frame);
};

}  // namespace artgen
