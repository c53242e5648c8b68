#pragma once

#include <string>

#include "FighterBuild.h"
#include "Pose.h"

namespace artgen {

// The attack and skill poses of the four bosses, each fighting in a manner of its own: Iron Ox
// swings a haymaker, hammers with both fists and leaps into a ground slam; Red Crane strikes
// with a wing palm from the crane stance, kicks high and spins, and flies in feet first;
// Shadow Monk pushes his palms and raking claw and gathers the shadow orb between his hands;
// the Lotus Queen slashes and thrusts with her fan, twirls, and spins up the petal storm.
class BossPoses {
 public:
  static bool covers(Manner manner);
  // The pose of one frame of an attack or skill state ("atk1" .. "skill3").
  static Pose pose(const std::string& state, int frame, Manner manner);

 private:
  static Pose ox(const std::string& state, int frame);
  static Pose crane(const std::string& state, int frame);
  static Pose monk(const std::string& state, int frame);
  static Pose queen(const std::string& state, int frame);
};

}  // namespace artgen
