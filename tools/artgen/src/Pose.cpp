/*
 * Makes the in-between of two poses, with t = 0 giving a and t = 1 giving b. Numbers are mixed
 * linearly, and settings with no middle value switch at t = 0.5.
 */
#include "Pose.h"

namespace artgen {

namespace {

float mixAngle(float a, float b, float t) {
  // Automatic is NaN, which would spread through the sum, so the nearer side is taken whole.
  if (Pose::isAuto(a) || Pose::isAuto(b)) return t < 0.5f ? a : b;
  // Angles do not take the short way round: halfway from 170 to -170 is 0.
  return a + (b - a) * t;
}

ArmPose mixArm(const ArmPose& a, const ArmPose& b, float t) {
  return {a.upper + (b.upper - a.upper) * t, a.lower + (b.lower - a.lower) * t};
}

LegPose mixLeg(const LegPose& a, const LegPose& b, float t) {
  return {lerp(a.ankle, b.ankle, t), t < 0.5f ? a.bend : b.bend};
}

}  // namespace

Pose Pose::blend(const Pose& a, const Pose& b, float t) {
  // Fields not overwritten below, such as hands and face, keep this copy's value.
  Pose p = t < 0.5f ? a : b;
  p.pelvis = lerp(a.pelvis, b.pelvis, t);
  p.roll = a.roll + (b.roll - a.roll) * t;
  p.lift = mixAngle(a.lift, b.lift, t);
  p.spine = a.spine + (b.spine - a.spine) * t;
  p.neck = a.neck + (b.neck - a.neck) * t;
  p.front = mixArm(a.front, b.front, t);
  p.back = mixArm(a.back, b.back, t);
  p.frontLeg = mixLeg(a.frontLeg, b.frontLeg, t);
  p.backLeg = mixLeg(a.backLeg, b.backLeg, t);
  p.frontFoot = mixAngle(a.frontFoot, b.frontFoot, t);
  p.backFoot = mixAngle(a.backFoot, b.backFoot, t);
  p.frontWeapon = mixAngle(a.frontWeapon, b.frontWeapon, t);
  p.backWeapon = mixAngle(a.backWeapon, b.backWeapon, t);
  p.wind = a.wind + (b.wind - a.wind) * t;
  p.glow = a.glow + (b.glow - a.glow) * t;
  return p;
}

}  // namespace artgen
