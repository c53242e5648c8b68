/*
 * Turns a move, a fighting manner and a frame number into a Pose, without keeping any state. Each
 * method fills in a body shared by all manners, then adjusts what the manner changes. Weapon
 * angles come last because relaxWeapon() derives them from the forearm. Angles are in degrees with
 * 90 upright, while positions have the ground at y = 0 and y growing upwards. dead() builds on
 * lie(), and idle() and the last frame of getup() build on stance().
 */
#include "MovePoses.h"

#include <cmath>

namespace artgen {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

}  // namespace

// Here b is the breathing offset, -1 to 1 from idle() and 0 for a neutral pose. Shared values are
// set first and the switch overrides only what differs, so a manner without its own line for a
// field inherits the default. At b = 1 the default pelvis sinks from 0.86 to 0.848 and the spine
// turns from 80 to 81.5 degrees.
Pose MovePoses::stance(Manner manner, float b) {
  Pose p;
  p.pelvis = {0.0f, 0.86f - 0.012f * b};
  p.spine = 80.0f + 1.5f * b;
  p.neck = 86.0f;
  p.frontLeg = {{0.34f, 0.0f}, 1.0f};
  p.backLeg = {{-0.31f, 0.0f}, 1.0f};
  // An arm is written as upper and lower angle. The lower one is a direction of its own and not a
  // bend relative to the upper, which is why run() adds the bend explicitly.
  p.front = {-32.0f + 3.0f * b, 52.0f};
  p.back = {-72.0f + 2.0f * b, 96.0f};
  p.face = Face::Fierce;
  p.wind = 0.12f + 0.05f * b;
  switch (manner) {
    case Manner::Saber:
      p.front = {-50.0f + 2.0f * b, 5.0f};
      p.back = {-60.0f, 85.0f};
      break;
    case Manner::Staff:
      p.front = {-55.0f + 2.0f * b, 0.0f};
      p.frontWeapon = 62.0f;
      p.back = {-75.0f, 40.0f};
      p.frontLeg.ankle = {0.38f, 0.0f};
      break;
    case Manner::Club:
      // The club rests on the shoulder.
      p.pelvis.y = 0.82f - 0.015f * b;
      p.spine = 76.0f + 2.0f * b;
      p.frontLeg.ankle = {0.42f, 0.0f};
      p.backLeg.ankle = {-0.38f, 0.0f};
      p.front = {-70.0f + 3.0f * b, 95.0f};
      p.frontWeapon = 125.0f;
      p.back = {-75.0f, 70.0f};
      break;
    case Manner::Heavy:
      // Crouch, spine and footing match the Club stance; the front arm and the weapon angle
      // differ.
      p.pelvis.y = 0.82f - 0.015f * b;
      p.spine = 76.0f + 2.0f * b;
      p.frontLeg.ankle = {0.42f, 0.0f};
      p.backLeg.ankle = {-0.38f, 0.0f};
      p.front = {-40.0f + 3.0f * b, 40.0f};
      p.back = {-75.0f, 70.0f};
      break;
    case Manner::Blades:
      p.front = {-58.0f + 2.0f * b, 12.0f};
      p.back = {-110.0f, -50.0f};
      p.backWeapon = -160.0f;
      p.spine = 78.0f + 1.5f * b;
      break;
    case Manner::Kicks:
      // The crane stance: one knee drawn up, arms spread like wings.
      p.pelvis = {0.0f, 0.95f - 0.01f * b};
      p.spine = 86.0f + b;
      // The front ankle hangs at about 0.42 above the ground while the back foot stands right
      // under the pelvis, so the weight rests on one leg.
      p.frontLeg = {{0.14f, 0.42f + 0.02f * b}, 1.0f};
      p.backLeg = {{0.0f, 0.0f}, 1.0f};
      p.front = {-10.0f + 3.0f * b, -40.0f};
      p.back = {125.0f - 4.0f * b, 160.0f};
      p.frontHand = HandShape::Palm;
      p.backHand = HandShape::Open;
      p.wind = 0.25f;
      break;
    case Manner::Mystic:
      p.spine = 88.0f + b;
      p.pelvis.y = 0.9f - 0.01f * b;
      p.front = {-45.0f, 35.0f + 3.0f * b};
      p.back = {-85.0f, 80.0f};
      p.frontHand = HandShape::Palm;
      p.backHand = HandShape::Palm;
      p.glow = 0.25f + 0.1f * b;
      p.face = Face::Calm;
      break;
    case Manner::Fan:
      p.spine = 88.0f + b;
      p.neck = 94.0f;
      p.pelvis.y = 0.9f - 0.01f * b;
      p.frontLeg.ankle = {0.22f, 0.0f};
      p.backLeg.ankle = {-0.2f, 0.0f};
      p.front = {-30.0f + 2.0f * b, 40.0f};
      p.frontWeapon = 80.0f;
      p.back = {-110.0f, -70.0f};
      p.backHand = HandShape::Palm;
      p.face = Face::Calm;
      break;
    case Manner::Fists:
      break;
  }
  return p;
}

Pose MovePoses::idle(Manner manner, int frame) {
  // Four frames sample the sine at quarter turns, giving 0, 1, 0 and -1. Frames 0 and 2 are thus
  // practically the same pose, and frame 4 would repeat frame 0.
  return stance(manner, std::sin(kTwoPi * static_cast<float>(frame) / 4.0f));
}

// Call this after the arms are set: Saber and Staff have their front arm replaced outright, while
// other manners keep their arm and take the weapon angle from relaxWeapon().
void MovePoses::holdWeaponLoose(Pose& p, Manner manner) {
  switch (manner) {
    case Manner::Saber:
      p.front = {-60.0f, -20.0f};
      p.frontWeapon = -160.0f;
      break;
    case Manner::Staff:
      // Carried at a slant across the body.
      p.front = {-80.0f, -20.0f};
      p.frontWeapon = 55.0f;
      break;
    default:
      relaxWeapon(p, manner);
      break;
  }
}

// Reads the forearm angles, so it has to follow any change to them. Adding 170 points the weapon
// almost straight back along the forearm: a lower angle of -5 gives 165. Manners not listed keep
// the weapon angles already in the pose.
void MovePoses::relaxWeapon(Pose& p, Manner manner) {
  // A fighter knocked about keeps hold of the weapon, trailing along the forearm.
  switch (manner) {
    case Manner::Saber:
    case Manner::Staff:
      p.frontWeapon = p.front.lower + 170.0f;
      break;
    case Manner::Blades:
      p.frontWeapon = p.front.lower + 170.0f;
      p.backWeapon = p.back.lower + 170.0f;
      break;
    case Manner::Fan:
      p.frontWeapon = p.front.lower + 60.0f;
      break;
    default:
      break;
  }
}

Pose MovePoses::run(Manner manner, int frame, int frames) {
  // frames is the divisor and must not be zero. A frame equal to frames lands on the same phase as
  // frame 0, so the cycle closes.
  const float t = static_cast<float>(frame) / static_cast<float>(frames);
  const float ph = kTwoPi * t;
  Pose p;
  // Cosine of the doubled phase lifts the body twice per cycle, once for each leg. It peaks at
  // 0.895 when the feet are furthest apart and dips to 0.825 in between.
  p.pelvis = {0.05f, 0.86f + 0.035f * std::cos(2.0f * ph)};
  p.spine = 63.0f;
  p.neck = 76.0f;
  auto foot = [](float phase) {
    const float s = std::sin(phase);
    const float c = std::cos(phase);
    // In the first half of the phase the foot stays on the ground and slides from x = 0.48 back to
    // -0.40. In the second half it swings forward through the air. The cosine factor lifts it more
    // early in the swing: y is about 0.22 at 225 degrees but only 0.08 at 315.
    const float y = s < 0.0f ? 0.36f * (-s) * (0.6f + 0.4f * (-c)) : 0.0f;
    return Vec2{0.44f * c + 0.04f, y};
  };
  p.frontLeg = {foot(ph), 1.0f};
  // Half a cycle behind the front leg, so one foot lands as the other leaves the ground.
  p.backLeg = {foot(ph + kPi), 1.0f};
  const float swing = std::cos(ph);
  // The arms counter the legs. At phase 0 the front foot is forward, while the front upper arm
  // points back at -123 degrees and the back one forward at -27. The lower arm keeps a constant
  // bend of 100.
  p.front = {-75.0f - 48.0f * swing, -75.0f - 48.0f * swing + 100.0f};
  p.back = {-75.0f + 48.0f * swing, -75.0f + 48.0f * swing + 100.0f};
  p.wind = 0.9f;
  p.face = Face::Fierce;
  switch (manner) {
    case Manner::Mystic:
    case Manner::Fan:
      p.spine = 76.0f;
      p.front.upper = -60.0f - 20.0f * swing;
      p.front.lower = p.front.upper + 70.0f;
      break;
    case Manner::Heavy:
    case Manner::Club:
      p.spine = 72.0f;
      p.pelvis.y -= 0.04f;
      break;
    default:
      break;
  }
  // Runs after the switch because it reads the final forearm angle. Saber and Staff lose their
  // front arm swing here, and the Fan angle it sets is replaced just below.
  holdWeaponLoose(p, manner);
  if (manner == Manner::Fan) p.frontWeapon = p.front.lower + 30.0f;
  return p;
}

Pose MovePoses::dodge(Manner manner, int frame) {
  Pose p;
  p.face = Face::Fierce;
  p.wind = 0.8f;
  // The two rolling frames share this curled body and differ only in roll.
  Pose tuck;
  tuck.pelvis = {0.0f, 0.5f};
  tuck.spine = 55.0f;
  tuck.neck = 45.0f;
  tuck.frontLeg = {{0.32f, 0.36f}, 1.0f};
  tuck.backLeg = {{0.24f, 0.3f}, 1.0f};
  tuck.front = {-15.0f, 70.0f};
  tuck.back = {-30.0f, 60.0f};
  tuck.lift = 0.0f;
  tuck.wind = 0.9f;
  switch (frame) {
    case 0:
      p.pelvis = {0.0f, 0.6f};
      p.spine = 58.0f;
      p.neck = 70.0f;
      p.frontLeg = {{0.4f, 0.0f}, 1.0f};
      p.backLeg = {{-0.36f, 0.0f}, 1.0f};
      p.front = {-30.0f, 40.0f};
      p.back = {-50.0f, 60.0f};
      break;
    case 1:
      // The assignment replaces everything already in p, so roll must be set after it.
      p = tuck;
      p.roll = -95.0f;
      break;
    case 2:
      p = tuck;
      p.roll = -215.0f;
      break;
    // Any frame other than 0, 1 or 2 gives the recovery crouch.
    default:
      p.pelvis = {0.05f, 0.64f};
      p.spine = 66.0f;
      p.neck = 78.0f;
      p.frontLeg = {{0.42f, 0.0f}, 1.0f};
      p.backLeg = {{-0.4f, 0.0f}, -1.0f};
      p.front = {-35.0f, 45.0f};
      p.back = {-80.0f, -70.0f};
      p.backHand = HandShape::Palm;
      break;
  }
  holdWeaponLoose(p, manner);
  // These adjustments override what holdWeaponLoose() has just set, so they must stay after it.
  if (manner == Manner::Staff) p.frontWeapon = 25.0f;
  if (manner == Manner::Fan) p.frontWeapon = p.front.lower + 150.0f;
  return p;
}

Pose MovePoses::hurt(Manner manner, int frame) {
  Pose p;
  // Frame 0 is the first jolt and any other frame the full recoil, with the spine going from 106
  // to 112 degrees, leaning back past upright.
  const float k = frame == 0 ? 0.0f : 1.0f;
  p.pelvis = {-0.05f - 0.03f * k, 0.84f};
  p.spine = 106.0f + 6.0f * k;
  p.neck = 124.0f + 6.0f * k;
  p.frontLeg = {{0.28f, 0.0f}, 1.0f};
  p.backLeg = {{-0.4f, 0.0f}, 1.0f};
  p.front = {-40.0f + 10.0f * k, -5.0f + 10.0f * k};
  p.back = {-140.0f, -115.0f};
  p.frontLeg = {{0.22f, 0.0f}, 1.0f};
  p.frontHand = HandShape::Open;
  p.face = Face::Hurt;
  p.wind = 0.3f;
  relaxWeapon(p, manner);
  if (manner == Manner::Fan) p.frontWeapon = 20.0f;
  return p;
}

Pose MovePoses::fly(Manner manner, int frame) {
  Pose p;
  const float rolls[] = {38.0f, 58.0f, 74.0f};
  // The index is clamped to the table, so -1 reads 38 and 5 reads 74.
  p.roll = rolls[frame < 0 ? 0 : frame > 2 ? 2 : frame];
  p.lift = 24.0f;
  p.pelvis = {0.2f, 0.9f};
  p.spine = 102.0f;
  p.neck = 122.0f;
  p.frontLeg = {{0.5f, 0.32f}, 1.0f};
  p.backLeg = {{0.28f, 0.12f}, 1.0f};
  p.front = {125.0f + 8.0f * frame, 150.0f + 6.0f * frame};
  p.back = {160.0f, 195.0f};
  p.frontHand = HandShape::Open;
  p.backHand = HandShape::Open;
  p.face = Face::Hurt;
  p.wind = 0.2f;
  relaxWeapon(p, manner);
  return p;
}

Pose MovePoses::bounce(Manner manner, int frame) {
  Pose p;
  // Roll carries on from the 74 degrees that end fly(), through 80 and 88 here, to the 90 of
  // lie(). Changing one of them affects how smoothly the fall plays.
  p.roll = frame == 0 ? 80.0f : 88.0f;
  p.lift = frame == 0 ? 14.0f : 3.0f;
  p.pelvis = {0.22f, 0.9f};
  p.spine = 95.0f;
  p.neck = 110.0f;
  p.frontLeg = {{0.45f, frame == 0 ? 0.4f : 0.2f}, 1.0f};
  p.backLeg = {{0.32f, frame == 0 ? 0.28f : 0.1f}, 1.0f};
  p.front = {frame == 0 ? 60.0f : 30.0f, frame == 0 ? 100.0f : 60.0f};
  p.back = {frame == 0 ? 120.0f : 100.0f, 150.0f};
  p.frontHand = HandShape::Open;
  p.backHand = HandShape::Open;
  p.face = Face::Hurt;
  relaxWeapon(p, manner);
  return p;
}

Pose MovePoses::lie(Manner manner, int frame) {
  Pose p;
  // The body is posed as if standing, with the spine at 90, and roll is what lays it down. The
  // limb angles here therefore read as those of an upright figure.
  p.roll = 90.0f;
  p.lift = 0.0f;
  p.pelvis = {0.22f, 0.9f};
  p.spine = 90.0f;
  p.neck = 96.0f + 3.0f * frame;
  p.frontLeg = {{frame == 0 ? -0.02f : 0.1f, frame == 0 ? 0.0f : 0.1f}, 1.0f};
  p.backLeg = {{-0.06f, -0.02f}, 1.0f};
  p.front = {-100.0f, -88.0f};
  p.back = {82.0f, 98.0f};
  p.frontHand = HandShape::Open;
  p.backHand = HandShape::Open;
  p.face = Face::Hurt;
  p.wind = 0.0f;
  relaxWeapon(p, manner);
  return p;
}

Pose MovePoses::getup(Manner manner, int frame) {
  Pose p;
  p.face = Face::Fierce;
  p.wind = 0.2f;
  // The pelvis rises from 0.16 and 0.15 on the ground to 0.52 in a crouch and 0.76 in the last
  // frame.
  switch (frame) {
    case 0:
      p.pelvis = {0.0f, 0.16f};
      p.lift = 0.0f;
      p.spine = 148.0f;
      p.neck = 118.0f;
      p.frontLeg = {{0.85f, 0.04f}, 1.0f};
      p.backLeg = {{0.82f, 0.0f}, 1.0f};
      p.front = {-120.0f, -60.0f};
      p.back = {-140.0f, -80.0f};
      p.frontHand = HandShape::Palm;
      p.backHand = HandShape::Palm;
      p.face = Face::Hurt;
      break;
    case 1:
      p.pelvis = {0.0f, 0.15f};
      p.lift = 0.0f;
      p.spine = 108.0f;
      p.neck = 96.0f;
      p.frontLeg = {{0.48f, 0.0f}, 1.0f};
      p.backLeg = {{0.85f, 0.0f}, 1.0f};
      p.front = {-60.0f, -30.0f};
      p.back = {-150.0f, -100.0f};
      p.backHand = HandShape::Palm;
      break;
    case 2:
      p.pelvis = {0.0f, 0.52f};
      p.lift = 0.0f;
      p.spine = 78.0f;
      p.neck = 84.0f;
      p.frontLeg = {{0.42f, 0.0f}, 1.0f};
      p.backLeg = {{-0.5f, 0.0f}, 1.0f};
      p.back = {-95.0f, -80.0f};
      p.front = {-60.0f, -40.0f};
      p.frontHand = HandShape::Palm;
      break;
    default:
      // The last frame is the manner's own neutral stance, held lower and leaning further. It
      // returns early because relaxWeapon() would undo the ready weapon hold that leads into
      // idle().
      p = stance(manner, 0.0f);
      p.pelvis.y = 0.76f;
      p.spine = 76.0f;
      return p;
  }
  relaxWeapon(p, manner);
  return p;
}

Pose MovePoses::dead(Manner manner, int frame) {
  // Roll, lift, open hands and weapon angle all come from lie(), so changes there show here too.
  // Only the face, neck, front leg and arms are replaced, with small differences between the two
  // frames so that the body settles.
  Pose p = lie(manner, 0);
  p.face = Face::Out;
  p.neck = frame == 0 ? 100.0f : 104.0f;
  p.frontLeg = {{0.1f, frame == 0 ? 0.04f : 0.0f}, 1.0f};
  p.front = {frame == 0 ? -102.0f : -108.0f, -95.0f};
  p.back = {86.0f, frame == 0 ? 100.0f : 110.0f};
  return p;
}

}  // namespace artgen
