/*
 * Holds the key poses of the fighters' attacks and skills as hand-set numbers. Each method starts
 * from the fist stance and overrides parts of it for the requested frame, so whatever a frame
 * leaves unset keeps its stance value. Most moves run from a wind-up through a strike, often held
 * for another frame, to a recovery, with smear, glow and face marking the strong moments. Frame
 * numbers out of range are clamped to the first or last pose.
 */
#include "AttackPoses.h"

#include "MovePoses.h"

namespace artgen {

namespace {

// With last 3, frame -1 gives 0 and frame 9 gives 3, so a caller that runs past the end holds the
// final pose.
int clampFrame(int frame, int last) {
  return frame < 0 ? 0 : frame > last ? last : frame;
}

}  // namespace

Pose AttackPoses::jab(int frame) {
  Pose p = MovePoses::stance(Manner::Fists, 0.0f);
  switch (clampFrame(frame, 3)) {
    case 0:
      p.pelvis = {-0.04f, 0.84f};
      p.spine = 88.0f;
      p.front = {-135.0f, -15.0f};
      p.back = {-35.0f, 55.0f};
      break;
    // The strike: the pelvis moves from -0.04 to 0.12 and the front arm swings from -135 degrees
    // to nearly level. The smear is set in this frame alone.
    case 1:
      p.pelvis = {0.12f, 0.8f};
      p.spine = 71.0f;
      p.neck = 80.0f;
      p.frontLeg.ankle = {0.62f, 0.0f};
      p.backLeg.ankle = {-0.3f, 0.0f};
      p.front = {4.0f, 2.0f};
      p.back = {-115.0f, 75.0f};
      p.smear = Smear::FrontHand;
      p.face = Face::Shout;
      break;
    // Nearly the same pose, a degree or a few off, without smear or shout, so the blow is held for
    // a moment while its streak is gone.
    case 2:
      p.pelvis = {0.12f, 0.8f};
      p.spine = 72.0f;
      p.neck = 81.0f;
      p.frontLeg.ankle = {0.62f, 0.0f};
      p.backLeg.ankle = {-0.3f, 0.0f};
      p.front = {2.0f, 0.0f};
      p.back = {-112.0f, 78.0f};
      break;
    // Reached by frame 3 and anything above it. The back arm and back leg are not set here and so
    // are already back in the stance.
    default:
      p.pelvis = {0.05f, 0.84f};
      p.spine = 77.0f;
      p.frontLeg.ankle = {0.45f, 0.0f};
      p.front = {-25.0f, 45.0f};
      break;
  }
  return p;
}

Pose AttackPoses::kick(int frame) {
  Pose p = MovePoses::stance(Manner::Fists, 0.0f);
  switch (clampFrame(frame, 3)) {
    case 0:
      p.pelvis = {-0.02f, 0.9f};
      p.spine = 96.0f;
      // Assigns the whole leg, including its second value; the frames that set only the ankle keep
      // the stance's second value.
      p.frontLeg = {{0.24f, 0.44f}, 1.0f};
      p.backLeg = {{-0.06f, 0.0f}, 1.0f};
      p.front = {-40.0f, 55.0f};
      p.back = {-85.0f, 95.0f};
      break;
    case 1:
      p.pelvis = {-0.06f, 0.92f};
      // The spine tips back to 114 degrees as the front foot rises to 0.66, while the neck at 96
      // keeps the head closer to upright.
      p.spine = 114.0f;
      p.neck = 96.0f;
      p.frontLeg = {{0.98f, 0.66f}, 1.0f};
      p.frontFoot = 60.0f;
      p.backLeg = {{-0.1f, 0.0f}, 1.0f};
      p.front = {-15.0f, 15.0f};
      p.back = {-165.0f, -150.0f};
      p.smear = Smear::FrontFoot;
      p.face = Face::Shout;
      p.wind = 0.5f;
      break;
    case 2:
      p.pelvis = {-0.06f, 0.92f};
      p.spine = 112.0f;
      p.neck = 95.0f;
      p.frontLeg = {{0.95f, 0.62f}, 1.0f};
      p.frontFoot = 62.0f;
      p.backLeg = {{-0.1f, 0.0f}, 1.0f};
      p.front = {-18.0f, 12.0f};
      p.back = {-160.0f, -145.0f};
      p.wind = 0.4f;
      break;
    default:
      p.pelvis = {0.0f, 0.88f};
      p.spine = 94.0f;
      p.frontLeg = {{0.36f, 0.28f}, 1.0f};
      p.backLeg = {{-0.08f, 0.0f}, 1.0f};
      break;
  }
  return p;
}

Pose AttackPoses::uppercut(int frame) {
  Pose p = MovePoses::stance(Manner::Fists, 0.0f);
  switch (clampFrame(frame, 4)) {
    // The crouch: the pelvis drops to 0.6 so that the rise to 0.93 and then 1.08 reads as a leap.
    case 0:
      p.pelvis = {0.0f, 0.6f};
      p.spine = 62.0f;
      p.neck = 74.0f;
      p.frontLeg.ankle = {0.44f, 0.0f};
      p.backLeg.ankle = {-0.42f, 0.0f};
      p.front = {-125.0f, -70.0f};
      p.back = {-30.0f, 55.0f};
      p.glow = 0.3f;
      break;
    case 1:
      p.pelvis = {0.06f, 0.93f};
      p.spine = 80.0f;
      p.frontLeg.ankle = {0.3f, 0.0f};
      p.backLeg.ankle = {-0.25f, 0.06f};
      p.front = {25.0f, 72.0f};
      p.back = {-100.0f, -60.0f};
      p.smear = Smear::FrontHand;
      p.face = Face::Shout;
      break;
    case 2:
    case 3:
      // The raw frame can be compared here because clamping leaves 2 and 3 unchanged. Frame 2 is
      // the top of the leap and frame 3 slightly lower, with both ankles still off the ground.
      p.pelvis = {0.08f, frame == 2 ? 1.08f : 1.04f};
      p.spine = 90.0f;
      p.neck = 96.0f;
      p.frontLeg = {{0.26f, frame == 2 ? 0.4f : 0.34f}, 1.0f};
      p.backLeg = {{-0.1f, frame == 2 ? 0.18f : 0.14f}, 1.0f};
      p.front = {72.0f, 80.0f};
      p.back = {-135.0f, -105.0f};
      p.smear = frame == 2 ? Smear::FrontHand : Smear::None;
      p.face = Face::Shout;
      p.wind = 0.6f;
      break;
    default:
      p.pelvis = {0.05f, 0.72f};
      p.spine = 72.0f;
      p.frontLeg.ankle = {0.46f, 0.0f};
      p.backLeg.ankle = {-0.4f, 0.0f};
      p.front = {-20.0f, 40.0f};
      break;
  }
  return p;
}

// The three attack names only forward to the moves above, so a change to jab, kick or uppercut
// changes the attack as well.
Pose AttackPoses::atk1(int frame) {
  return jab(frame);
}

Pose AttackPoses::atk2(int frame) {
  return kick(frame);
}

Pose AttackPoses::atk3(int frame) {
  return uppercut(frame);
}

Pose AttackPoses::skill1(int frame) {
  Pose p = MovePoses::stance(Manner::Fists, 0.0f);
  // Set before the switch, so both hands stay open palms in every frame of the skill.
  p.frontHand = HandShape::Palm;
  p.backHand = HandShape::Palm;
  switch (clampFrame(frame, 4)) {
    case 0:
      p.pelvis = {-0.05f, 0.78f};
      p.spine = 92.0f;
      p.frontLeg.ankle = {0.36f, 0.0f};
      p.backLeg.ankle = {-0.42f, 0.0f};
      p.front = {-125.0f, -25.0f};
      p.back = {-135.0f, -15.0f};
      p.glow = 0.5f;
      break;
    case 1:
      p.pelvis = {0.05f, 0.76f};
      p.spine = 82.0f;
      p.frontLeg.ankle = {0.5f, 0.0f};
      p.front = {-55.0f, 12.0f};
      p.back = {-65.0f, 18.0f};
      p.glow = 0.75f;
      break;
    case 2:
    case 3:
      p.pelvis = {0.14f, 0.74f};
      p.spine = 72.0f;
      p.neck = 80.0f;
      p.frontLeg.ankle = {0.68f, 0.0f};
      p.backLeg.ankle = {-0.32f, 0.0f};
      p.front = {4.0f, 0.0f};
      p.back = {-6.0f, -4.0f};
      // The glow builds up over the frames as 0.5, 0.75 and 1, then fades to 0.8 and 0.2. The
      // smear belongs to frame 2 only, although frame 3 shares its pose.
      p.glow = frame == 2 ? 1.0f : 0.8f;
      p.face = Face::Shout;
      p.smear = frame == 2 ? Smear::FrontHand : Smear::None;
      p.wind = 1.0f;
      break;
    default:
      p.pelvis = {0.06f, 0.82f};
      p.spine = 78.0f;
      p.frontLeg.ankle = {0.48f, 0.0f};
      p.front = {-30.0f, 40.0f};
      p.back = {-70.0f, 80.0f};
      p.glow = 0.2f;
      break;
  }
  return p;
}

Pose AttackPoses::skill2(int frame) {
  Pose p = MovePoses::stance(Manner::Fists, 0.0f);
  // Defaults for the turning frames. The first and last frames lower the glow again but keep the
  // full wind.
  p.glow = 0.5f;
  p.wind = 1.0f;
  // Unlike in the other moves, the last frame has its own case here and default covers the middle,
  // frames 1 to 4. A frame above 5 is clamped to case 5, so it never reaches the turning pose.
  switch (clampFrame(frame, 5)) {
    case 0:
      p.pelvis = {0.0f, 0.76f};
      p.spine = 76.0f;
      p.front = {-45.0f, 165.0f};
      p.back = {-35.0f, 160.0f};
      p.glow = 0.35f;
      break;
    case 5:
      p.pelvis = {0.0f, 0.7f};
      p.spine = 74.0f;
      p.frontLeg.ankle = {0.45f, 0.0f};
      p.backLeg.ankle = {-0.42f, 0.0f};
      p.front = {-10.0f, 5.0f};
      p.back = {-170.0f, -175.0f};
      p.glow = 0.2f;
      break;
    default:
      // Arms flung wide and a leg swept out; alternate frames face the other way.
      p.pelvis = {0.0f, 0.96f};
      p.spine = 88.0f;
      p.neck = 90.0f;
      // The swept foot is at 0.55 in frames 1 and 3 and at 0.35 in frames 2 and 4, so the turn
      // does not look flat.
      p.frontLeg = {{0.62f, frame % 2 == 1 ? 0.55f : 0.35f}, 1.0f};
      p.backLeg = {{0.0f, 0.0f}, 1.0f};
      p.front = {5.0f, 0.0f};
      p.back = {175.0f, 180.0f};
      p.frontHand = HandShape::Open;
      p.backHand = HandShape::Open;
      // Frames 2 and 4 are mirrored and 1 and 3 are not, so playing them in order reads as a spin.
      p.mirrored = frame % 2 == 0;
      p.smear = Smear::FrontFoot;
      p.face = Face::Shout;
      break;
  }
  return p;
}

Pose AttackPoses::skill3(int frame) {
  Pose p = MovePoses::stance(Manner::Fists, 0.0f);
  p.glow = 0.8f;
  switch (clampFrame(frame, 5)) {
    case 0:
      p.pelvis = {-0.05f, 0.62f};
      p.spine = 72.0f;
      p.frontLeg.ankle = {0.4f, 0.0f};
      p.backLeg.ankle = {-0.46f, 0.0f};
      p.front = {150.0f, 55.0f};
      p.back = {-25.0f, 30.0f};
      p.face = Face::Shout;
      break;
    case 1:
    case 2:
      // Position and lean follow from the frame number: frame 1 gives x 0.10 and spine 80, frame 2
      // gives x 0.15 and spine 76, a steady drift forward in the air.
      p.pelvis = {0.05f + 0.05f * frame, frame == 1 ? 0.98f : 1.02f};
      p.spine = 84.0f - 4.0f * frame;
      p.frontLeg = {{0.35f, frame == 1 ? 0.45f : 0.5f}, 1.0f};
      p.backLeg = {{-0.15f, frame == 1 ? 0.36f : 0.4f}, 1.0f};
      p.front = {frame == 1 ? 105.0f : 95.0f, frame == 1 ? 80.0f : 60.0f};
      p.back = {-40.0f, 10.0f};
      p.glow = 1.0f;
      p.wind = 0.9f;
      break;
    case 3:
    case 4:
      // The landing blow: the pelvis falls from 1.02 to 0.56 and the front arm comes down from
      // above to -36 degrees. Frame 4 holds the pose with less glow and no smear.
      p.pelvis = {0.1f, 0.56f};
      p.spine = 55.0f;
      p.neck = 68.0f;
      p.frontLeg.ankle = {0.68f, 0.0f};
      p.backLeg.ankle = {-0.45f, 0.0f};
      p.front = {-36.0f, -50.0f};
      p.back = {150.0f, 168.0f};
      p.smear = frame == 3 ? Smear::FrontHand : Smear::None;
      p.glow = frame == 3 ? 1.0f : 0.7f;
      p.face = Face::Shout;
      p.wind = 0.6f;
      break;
    default:
      p.pelvis = {0.08f, 0.78f};
      p.spine = 74.0f;
      p.frontLeg.ankle = {0.46f, 0.0f};
      // Needed because the 0.8 set before the switch would otherwise leave the recovery glowing
      // strongly.
      p.glow = 0.2f;
      break;
  }
  return p;
}

}  // namespace artgen
