#pragma once

#include <cmath>
#include <limits>

#include "Vec2.h"

namespace artgen {

enum class HandShape { Fist, Palm, Open };
enum class Face { Calm, Fierce, Shout, Hurt, Out };
// Which end leaves a motion smear behind it.
enum class Smear { None, FrontHand, BackHand, FrontFoot, BackFoot, Weapon };

// Upper and lower segment directions in degrees (0 forward, 90 up, -90 down), in the body's
// own frame before its roll.
struct ArmPose {
  float upper = -80.0f;
  float lower = -70.0f;
};

// A leg is placed by its ankle: a point in leg-length units from the spot on the ground
// under the body's origin, bent at the knee towards the front (+1) or back (-1).
struct LegPose {
  Vec2 ankle{0.0f, 0.0f};
  float bend = 1.0f;
};

// One drawn frame of a fighter. Positions of the pelvis and ankles are in leg lengths so one
// pose fits every build; angles are in degrees.
struct Pose {
  static constexpr float kAuto = std::numeric_limits<float>::quiet_NaN();

  Vec2 pelvis{0.0f, 0.9f};  // above the foot point
  float roll = 0.0f;        // whole body turned counter-clockwise about the pelvis
  float lift = kAuto;       // when set: moved up or down so the lowest part rests this high (px)
  float spine = 84.0f;      // direction from pelvis to neck
  float neck = 88.0f;       // direction from neck to head
  ArmPose front{-40.0f, 45.0f};
  ArmPose back{-65.0f, 75.0f};
  LegPose frontLeg{{0.32f, 0.0f}, 1.0f};
  LegPose backLeg{{-0.3f, 0.0f}, 1.0f};
  float frontFoot = kAuto;  // foot direction; automatic: flat on the ground, pointed in the air
  float backFoot = kAuto;
  float frontWeapon = kAuto;  // weapon direction; automatic: the grip's angle to the forearm
  float backWeapon = kAuto;
  HandShape frontHand = HandShape::Fist;
  HandShape backHand = HandShape::Fist;
  Face face = Face::Fierce;
  float wind = 0.2f;      // 0 hanging cloth .. 1 streaming behind
  bool mirrored = false;  // drawn facing left (a spin seen from the side)
  Smear smear = Smear::None;
  float glow = 0.0f;  // 0..1 charged energy around the hands

  static bool isAuto(float v) { return std::isnan(v); }
  // In-between of two poses: numbers blend, switches come from the nearer pose.
  static Pose blend(const Pose& a, const Pose& b, float t);
};

}  // namespace artgen
