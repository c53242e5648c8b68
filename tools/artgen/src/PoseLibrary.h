#pragma once

#include <string>
#include <vector>

#include "FighterBuild.h"
#include "Pose.h"

namespace artgen {

// The animation states every fighter is drawn in, with their frame counts.
struct AnimState {
  std::string name;
  int frames;
};

class PoseLibrary {
 public:
  static const std::vector<AnimState>& states();
  // The pose of one frame; an unknown state gives the idle stance.
  static Pose pose(const std::string& state, int frame, Manner manner);
  // The blows and skills: atk1 .. atk3, skill1 .. skill3.
  static bool isAttack(const std::string& state);
};

}  // namespace artgen
