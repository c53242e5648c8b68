/*
 * Turns a pose into joint positions in one pass inside the constructor. The spine is placed first
 * from the pelvis, then the arms are laid out from their angles and the legs are solved backwards
 * from the wanted ankle positions. Weapon angles follow, because an open one depends on the
 * finished forearm. Only then is the whole figure rolled about the pelvis and lifted, as the lift
 * needs the lowest point of the rolled figure. Angles are in degrees, with 90 pointing up.
 */
#include "Skeleton.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Only the fields listed here are scaled; a length added to Proportions must join the list or it
// keeps its unscaled size.
Proportions scaled(const Proportions& p, float s) {
  Proportions o = p;
  float* fields[] = {&o.thigh,          &o.shin,        &o.foot,           &o.torso,
                     &o.neck,           &o.headRadius,  &o.upperArm,       &o.foreArm,
                     &o.hand,           &o.thighRadius, &o.kneeRadius,     &o.ankleRadius,
                     &o.upperArmRadius, &o.elbowRadius, &o.wristRadius,    &o.chestRadius,
                     &o.waistRadius,    &o.hipRadius,   &o.shoulderRadius, &o.shoulderSpread,
                     &o.hipSpread};
  for (float* f : fields) *f *= s;
  return o;
}

// Angle between the forearm and a held weapon when the pose leaves it open.
float gripAngle(Prop prop) {
  switch (prop) {
    case Prop::Saber:
    case Prop::TwinBlades:
      return 62.0f;
    case Prop::Staff:
      return 78.0f;
    case Prop::Club:
      return 70.0f;
    case Prop::Fan:
      return 40.0f;
    default:
      return 0.0f;
  }
}

Vec2 rollAbout(Vec2 p, Vec2 centre, float degrees) {
  return centre + (p - centre).rotated(degrees);
}

}  // namespace

Skeleton::Skeleton(const FighterBuild& build, const Pose& pose)
    : body_(scaled(build.body, build.scale)), pose_(pose) {
  const float leg = body_.leg();
  // Pose positions are in leg lengths, so one pose fits builds of different size: 0.9 with a leg
  // of 80 puts the pelvis 72 high.
  pelvis = pose.pelvis * leg;
  spineAngle = pose.spine;
  headAngle = pose.neck;
  neck = pelvis + Vec2::fromAngle(spineAngle) * body_.torso;
  head = neck + Vec2::fromAngle(headAngle) * (body_.neck + body_.headRadius * 0.85f);

  // For an upright spine of 90 degrees this is direction 0, so the front shoulder lies towards +x.
  // The hips below are spread level, however the spine leans.
  const Vec2 across = Vec2::fromAngle(spineAngle - 90.0f);
  const Vec2 shoulders = neck - Vec2::fromAngle(spineAngle) * (body_.shoulderRadius * 0.7f);
  frontArm = solveArm(shoulders + across * body_.shoulderSpread, pose.front);
  backArm = solveArm(shoulders - across * body_.shoulderSpread, pose.back);

  const Vec2 hipAcross{body_.hipSpread, 0.0f};
  frontLeg = solveLeg(pelvis + hipAcross, pose.frontLeg, pose.frontFoot);
  backLeg = solveLeg(pelvis - hipAcross, pose.backLeg, pose.backFoot);

  const float grip = gripAngle(build.prop);
  // An angle set in the pose is absolute, while an open one is measured from the forearm; roll()
  // later turns both.
  frontWeapon = Pose::isAuto(pose.frontWeapon) ? frontArm.tipAngle + grip : pose.frontWeapon;
  backWeapon = Pose::isAuto(pose.backWeapon) ? backArm.tipAngle + grip : pose.backWeapon;

  roll(pose.roll);
  // Puts the lowest point exactly at the lift height: with lowestPoint() at -6 and a lift of 0,
  // everything moves up by 6.
  if (!Pose::isAuto(pose.lift)) shift({0.0f, pose.lift - lowestPoint()});
}

Limb Skeleton::solveArm(Vec2 shoulder, const ArmPose& arm) const {
  Limb l;
  l.root = shoulder;
  l.mid = shoulder + Vec2::fromAngle(arm.upper) * body_.upperArm;
  l.end = l.mid + Vec2::fromAngle(arm.lower) * body_.foreArm;
  l.tip = l.end + Vec2::fromAngle(arm.lower) * (body_.hand * 0.75f);
  l.tipAngle = arm.lower;
  return l;
}

// Finds the knee by the law of cosines from hip, ankle and the two bone lengths. With both bones
// 40 and the ankle 40 straight below the hip, cosAlpha is 0.5 and alpha 60, so a bend of zero or
// more turns the thigh from -90 to -30 and the knee goes towards +x.
Limb Skeleton::solveLeg(Vec2 hip, const LegPose& leg, float footAngle) const {
  const float a = body_.thigh;
  const float b = body_.shin;
  // Ankles rest above the ground by the height of the shoe.
  const Vec2 target = leg.ankle * body_.leg() + Vec2{0.0f, ankleHeight()};
  const Vec2 toTarget = target - hip;
  // Keeps the triangle solvable: a target too far away or too close is replaced by the nearest
  // workable distance in the same direction, and the leg never becomes quite straight.
  const float reach = std::clamp(toTarget.length(), std::fabs(a - b) + 0.5f, (a + b) * 0.999f);
  const float cosAlpha =
      std::clamp((a * a + reach * reach - b * b) / (2.0f * a * reach), -1.0f, 1.0f);
  const float alpha = std::acos(cosAlpha) * 180.0f / kPi;
  const float towards = toTarget.length() > 1e-3f ? angleOf(toTarget) : -90.0f;
  const float thighAngle = towards + (leg.bend >= 0.0f ? alpha : -alpha);

  Limb l;
  l.root = hip;
  l.mid = hip + Vec2::fromAngle(thighAngle) * a;
  const Vec2 end = hip + Vec2::fromAngle(towards) * reach;
  const float shinAngle = angleOf(end - l.mid);
  l.end = l.mid + Vec2::fromAngle(shinAngle) * b;
  // Judged before the roll and lift. A grounded foot lies flat; in the air it hangs from the shin,
  // so a shin at -90 gives a foot at -25.
  const bool grounded = l.end.y <= ankleHeight() + body_.ankleRadius;
  if (Pose::isAuto(footAngle)) {
    l.tipAngle = grounded ? 0.0f : shinAngle + 65.0f;
  } else {
    l.tipAngle = footAngle;
  }
  l.tip = l.end + Vec2::fromAngle(l.tipAngle) * body_.foot;
  return l;
}

// The pelvis is the pivot and stays put. Stored angles must turn with the points, or feet, head
// and weapons would no longer match their joints.
void Skeleton::roll(float degrees) {
  if (std::fabs(degrees) < 1e-4f) return;
  const Vec2 c = pelvis;
  auto turn = [&](Vec2& p) { p = rollAbout(p, c, degrees); };
  turn(neck);
  turn(head);
  for (Limb* l : {&frontArm, &backArm, &frontLeg, &backLeg}) {
    turn(l->root);
    turn(l->mid);
    turn(l->end);
    turn(l->tip);
    l->tipAngle += degrees;
  }
  spineAngle += degrees;
  headAngle += degrees;
  frontWeapon += degrees;
  backWeapon += degrees;
}

void Skeleton::shift(Vec2 by) {
  pelvis += by;
  neck += by;
  head += by;
  for (Limb* l : {&frontArm, &backArm, &frontLeg, &backLeg}) {
    l->root += by;
    l->mid += by;
    l->end += by;
    l->tip += by;
  }
}

// Shared by solveLeg() and lowestPoint(), so a foot planted at pose height 0 also measures as 0
// there.
float Skeleton::ankleHeight() const {
  return body_.ankleRadius * 1.4f + 1.0f;
}

// Estimates the outer edge from joints minus body radii. Weapons are left out, so they may reach
// below the lift height.
float Skeleton::lowestPoint() const {
  float low = std::min(pelvis.y - body_.hipRadius, head.y - body_.headRadius);
  low = std::min(low, neck.y - body_.chestRadius * 0.8f);
  for (const Limb* l : {&frontLeg, &backLeg}) {
    low = std::min({low, l->mid.y - body_.kneeRadius, l->end.y - ankleHeight(),
                    l->tip.y - body_.ankleRadius * 0.8f});
  }
  for (const Limb* l : {&frontArm, &backArm}) {
    low = std::min({low, l->mid.y - body_.elbowRadius, l->tip.y - body_.hand});
  }
  return low;
}

}  // namespace artgen
