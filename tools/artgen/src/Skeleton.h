#pragma once

#include "FighterBuild.h"
#include "Pose.h"
#include "Vec2.h"

namespace artgen {

// Joint positions of one posed fighter, in pixels above the foot point (y up), already
// scaled to the build.
struct Limb {
  Vec2 root;              // shoulder or hip
  Vec2 mid;               // elbow or knee
  Vec2 end;               // wrist or ankle
  Vec2 tip;               // hand centre or toe
  float tipAngle = 0.0f;  // direction of the hand (forearm) or foot
};

class Skeleton {
 public:
  Skeleton(const FighterBuild& build, const Pose& pose);

  const Proportions& body() const { return body_; }
  const Pose& pose() const { return pose_; }

  Vec2 pelvis;
  Vec2 neck;
  Vec2 head;  // centre of the head
  float spineAngle = 90.0f;
  float headAngle = 90.0f;
  Limb frontArm;
  Limb backArm;
  Limb frontLeg;
  Limb backLeg;
  float frontWeapon = 0.0f;
  float backWeapon = 0.0f;

  // The direction "up" of the torso and of the head after the roll.
  Vec2 spineDir() const { return Vec2::fromAngle(spineAngle); }
  Vec2 headDir() const { return Vec2::fromAngle(headAngle); }

 private:
  Limb solveArm(Vec2 shoulder, const ArmPose& arm) const;
  Limb solveLeg(Vec2 hip, const LegPose& leg, float footAngle) const;
  void roll(float degrees);
  void shift(Vec2 by);
  float lowestPoint() const;
  float ankleHeight() const;

  Proportions body_;
  Pose pose_;
};

}  // namespace artgen
