#include "SoldierPoses.h"

#include "KindPoseKit.h"
#include "MovePoses.h"

namespace artgen {

using namespace kindpose;

bool SoldierPoses::covers(Manner manner) {
  return manner == Manner::Saber || manner == Manner::Staff || manner == Manner::Club ||
         manner == Manner::Blades;
}

Pose SoldierPoses::pose(const std::string& state, int frame, Manner manner) {
  switch (manner) {
    case Manner::Saber:
      return saber(state, frame);
    case Manner::Staff:
      return staff(state, frame);
    case Manner::Club:
      return club(state, frame);
    default:
      return blades(state, frame);
  }
}

// ---- the Bandit's saber: a chop from over the head, a lunging thrust, a rising cut, a
// leaping chop and a spinning slash ----

Pose SoldierPoses::saber(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Saber, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // the saber raised behind the head, the weight back
        body(p, {-0.06f, 0.86f}, 97.0f, 94.0f);
        legs(p, {0.28f, 0.05f}, {-0.32f, 0.0f});
        p.front = {110.0f, 150.0f};
        p.frontWeapon = 168.0f;
        p.back = {-20.0f, 35.0f};
        break;
      case 1:  // chopped down in front with a step
        body(p, {0.14f, 0.8f}, 70.0f, 80.0f);
        legs(p, {0.66f, 0.0f}, {-0.34f, 0.0f});
        p.front = {-8.0f, -22.0f};
        p.frontWeapon = -38.0f;
        p.back = {-115.0f, -85.0f};
        strike(p, Smear::Weapon);
        break;
      case 2:
        body(p, {0.14f, 0.79f}, 68.0f, 80.0f);
        legs(p, {0.66f, 0.0f}, {-0.34f, 0.0f});
        p.front = {-24.0f, -42.0f};
        p.frontWeapon = -58.0f;
        p.back = {-118.0f, -90.0f};
        p.face = Face::Shout;
        break;
      default:
        body(p, {0.05f, 0.84f}, 78.0f, 84.0f);
        legs(p, {0.46f, 0.0f}, {-0.32f, 0.0f});
        p.front = {-42.0f, 12.0f};
        p.frontWeapon = 70.0f;
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // drawn back low, the point aimed ahead
        body(p, {-0.05f, 0.78f}, 80.0f, 84.0f);
        legs(p, {0.36f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-150.0f, 8.0f};
        p.frontWeapon = 2.0f;
        p.back = {-28.0f, 40.0f};
        p.backHand = HandShape::Palm;
        break;
      case 1:  // the long lunge
      case 2:
        body(p, {0.2f, 0.72f}, 64.0f, 76.0f);
        legs(p, {0.84f, 0.0f}, {-0.36f, 0.0f});
        p.front = {2.0f, 0.0f};
        p.frontWeapon = frame == 1 ? 0.0f : 3.0f;
        p.back = {-165.0f, -172.0f};
        p.backHand = HandShape::Open;
        if (frame == 1) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        break;
      default:
        body(p, {0.08f, 0.8f}, 74.0f, 82.0f);
        legs(p, {0.5f, 0.0f}, {-0.34f, 0.0f});
        p.front = {-40.0f, 5.0f};
        p.frontWeapon = 40.0f;
        break;
    }
  } else if (state == "atk3") {
    switch (clampFrame(frame, 4)) {
      case 0:  // crouched, the blade low behind
        body(p, {-0.02f, 0.64f}, 70.0f, 78.0f);
        legs(p, {0.42f, 0.0f}, {-0.44f, 0.0f});
        p.front = {-150.0f, -125.0f};
        p.frontWeapon = -150.0f;
        p.back = {-40.0f, 20.0f};
        break;
      case 1:  // cutting upwards
        body(p, {0.08f, 0.9f}, 82.0f, 88.0f);
        legs(p, {0.32f, 0.0f}, {-0.28f, 0.05f});
        p.front = {30.0f, 65.0f};
        p.frontWeapon = 80.0f;
        p.back = {-100.0f, -70.0f};
        strike(p, Smear::Weapon);
        break;
      case 2:  // the top of the cut, off the ground
      case 3:
        body(p, {0.1f, frame == 2 ? 1.06f : 1.02f}, 90.0f, 96.0f);
        legs(p, {0.26f, frame == 2 ? 0.36f : 0.3f}, {-0.12f, frame == 2 ? 0.16f : 0.12f});
        p.front = {70.0f, 92.0f};
        p.frontWeapon = 108.0f;
        p.back = {-130.0f, -100.0f};
        p.face = Face::Shout;
        p.wind = 0.6f;
        if (frame == 2) p.smear = Smear::Weapon;
        break;
      default:
        body(p, {0.05f, 0.74f}, 74.0f, 82.0f);
        legs(p, {0.46f, 0.0f}, {-0.38f, 0.0f});
        p.front = {-30.0f, 20.0f};
        p.frontWeapon = 60.0f;
        break;
    }
  } else if (state == "skill2") {
    // A spinning slash with the saber held straight out; alternate frames face the other way.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {0.0f, 0.76f}, 78.0f, 84.0f);
        legs(p, {0.38f, 0.0f}, {-0.42f, 0.0f});
        p.front = {-160.0f, -175.0f};
        p.frontWeapon = 178.0f;
        p.back = {-30.0f, 30.0f};
        break;
      case 5:
        body(p, {0.08f, 0.72f}, 72.0f, 80.0f);
        legs(p, {0.56f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-5.0f, -10.0f};
        p.frontWeapon = -20.0f;
        p.back = {-165.0f, -170.0f};
        p.face = Face::Shout;
        break;
      default:
        spin(p, frame);
        p.front = {4.0f, 0.0f};
        p.frontWeapon = frame % 2 == 1 ? 0.0f : -8.0f;
        p.back = {172.0f, 178.0f};
        p.backHand = HandShape::Open;
        p.smear = frame % 2 == 1 ? Smear::Weapon : Smear::None;
        break;
    }
  } else {
    // skill1 and skill3: a leaping chop (skill3 with a longer hold on landing).
    p = leapingStrike(Manner::Saber, frame, state == "skill3");
    p.frontWeapon = frame >= 2 ? -30.0f : p.front.lower + 30.0f;
  }
  return p;
}

// ---- the Staff Bandit: a long poke, a sweep at the ankles, a strike from over the head, a
// vaulting strike and the whirling staff ----

Pose SoldierPoses::staff(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Staff, 0.0f);
  p.back = {-35.0f, 5.0f};
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // drawn back along the forearm
        body(p, {-0.05f, 0.8f}, 84.0f, 86.0f);
        legs(p, {0.34f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-160.0f, 6.0f};
        p.frontWeapon = 4.0f;
        p.back = {-60.0f, 10.0f};
        break;
      case 1:  // the poke: the staff's far end well ahead of the hand
      case 2:
        body(p, {0.16f, 0.78f}, 70.0f, 80.0f);
        legs(p, {0.72f, 0.0f}, {-0.34f, 0.0f});
        p.front = {0.0f, 0.0f};
        p.frontWeapon = frame == 1 ? 0.0f : 2.0f;
        p.back = {-12.0f, -6.0f};
        if (frame == 1) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        break;
      default:
        body(p, {0.06f, 0.82f}, 78.0f, 84.0f);
        legs(p, {0.46f, 0.0f}, {-0.34f, 0.0f});
        p.front = {-45.0f, 5.0f};
        p.frontWeapon = 35.0f;
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // raised high across the shoulder
        body(p, {-0.04f, 0.88f}, 94.0f, 92.0f);
        legs(p, {0.3f, 0.0f}, {-0.34f, 0.0f});
        p.front = {55.0f, 100.0f};
        p.frontWeapon = 128.0f;
        p.back = {40.0f, 80.0f};
        break;
      case 1:  // swept low along the ground
      case 2:
        body(p, {0.1f, 0.56f}, 60.0f, 72.0f);
        legs(p, {0.66f, 0.0f}, {-0.52f, 0.0f});
        p.front = {-22.0f, -30.0f};
        p.frontWeapon = frame == 1 ? -10.0f : -16.0f;
        p.back = {-40.0f, -30.0f};
        if (frame == 1) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        p.wind = 0.6f;
        break;
      default:
        body(p, {0.05f, 0.76f}, 74.0f, 82.0f);
        legs(p, {0.46f, 0.0f}, {-0.38f, 0.0f});
        p.front = {-45.0f, 0.0f};
        p.frontWeapon = 40.0f;
        break;
    }
  } else if (state == "atk3") {
    switch (clampFrame(frame, 4)) {
      case 0:  // held level over the head
        body(p, {-0.03f, 0.84f}, 92.0f, 94.0f);
        legs(p, {0.3f, 0.0f}, {-0.36f, 0.0f});
        p.front = {80.0f, 110.0f};
        p.frontWeapon = 172.0f;
        p.back = {95.0f, 60.0f};
        break;
      case 1:  // up on the toes
        body(p, {0.02f, 0.96f}, 96.0f, 98.0f);
        legs(p, {0.3f, 0.06f}, {-0.3f, 0.04f});
        p.front = {95.0f, 120.0f};
        p.frontWeapon = 150.0f;
        p.back = {100.0f, 75.0f};
        break;
      case 2:  // brought down on the head in front
      case 3:
        body(p, {0.14f, 0.74f}, 64.0f, 76.0f);
        legs(p, {0.66f, 0.0f}, {-0.38f, 0.0f});
        p.front = {-4.0f, -18.0f};
        p.frontWeapon = frame == 2 ? -24.0f : -30.0f;
        p.back = {-30.0f, -25.0f};
        if (frame == 2) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        break;
      default:
        body(p, {0.05f, 0.8f}, 76.0f, 82.0f);
        legs(p, {0.46f, 0.0f}, {-0.36f, 0.0f});
        p.front = {-50.0f, 0.0f};
        p.frontWeapon = 45.0f;
        break;
    }
  } else if (state == "skill2") {
    // The staff whirled in front of him like a wheel, a quarter turn each frame.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {0.0f, 0.82f}, 84.0f, 88.0f);
        legs(p, {0.38f, 0.0f}, {-0.38f, 0.0f});
        p.front = {20.0f, 50.0f};
        p.frontWeapon = 100.0f;
        break;
      case 5:
        body(p, {0.16f, 0.76f}, 68.0f, 78.0f);
        legs(p, {0.7f, 0.0f}, {-0.36f, 0.0f});
        p.front = {0.0f, 0.0f};
        p.frontWeapon = 0.0f;
        p.face = Face::Shout;
        break;
      default: {
        const float turn = static_cast<float>(frame - 1) * 45.0f;
        body(p, {0.04f, 0.84f}, 84.0f - 2.0f * static_cast<float>(frame % 2), 90.0f);
        legs(p, {0.44f, 0.0f}, {-0.36f, 0.0f});
        p.front = {25.0f + 10.0f * static_cast<float>(frame % 2), 45.0f};
        p.frontWeapon = 180.0f - turn;
        p.back = {-10.0f, 30.0f};
        p.backHand = HandShape::Palm;
        p.smear = Smear::Weapon;
        p.face = Face::Shout;
        p.wind = 0.8f;
        break;
      }
    }
  } else {
    // skill1 and skill3: vaulting on the planted staff into a flying kick (skill3 holds the
    // kick a frame longer).
    const int last = state == "skill3" ? 5 : 4;
    const int f = clampFrame(frame, last);
    if (f == 0) {  // the staff planted ahead, crouched to spring
      body(p, {-0.04f, 0.62f}, 66.0f, 76.0f);
      legs(p, {0.4f, 0.0f}, {-0.46f, 0.0f});
      p.front = {-20.0f, -40.0f};
      p.frontWeapon = 62.0f;
      p.back = {-30.0f, -50.0f};
    } else if (f == 1) {  // up on the staff, legs swinging through
      body(p, {-0.06f, 1.14f}, 104.0f, 96.0f);
      legs(p, {0.46f, 0.5f}, {0.2f, 0.36f});
      p.front = {-70.0f, -80.0f};
      p.frontWeapon = 80.0f;
      p.back = {-80.0f, -90.0f};
      p.wind = 0.9f;
    } else if (f == last) {
      body(p, {0.06f, 0.8f}, 76.0f, 82.0f);
      legs(p, {0.46f, 0.0f}, {-0.36f, 0.0f});
      p.front = {-50.0f, 0.0f};
      p.frontWeapon = 45.0f;
    } else {  // the kick off the staff
      body(p, {-0.1f, 1.06f}, 116.0f, 100.0f);
      legs(p, {0.92f, 0.82f}, {0.1f, 0.5f});
      p.frontFoot = 70.0f;
      p.front = {-110.0f, -100.0f};
      p.frontWeapon = 95.0f;
      p.back = {-150.0f, -120.0f};
      if (f == 2) strike(p, Smear::FrontFoot);
      p.face = Face::Shout;
    }
  }
  return p;
}

// ---- the Brute's club: a wide swing, a smash from over the head, an upward swing, the ground
// slam and a spinning sweep ----

Pose SoldierPoses::club(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Club, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // cocked back behind the shoulder, the body turned away
        body(p, {-0.08f, 0.8f}, 94.0f, 90.0f);
        legs(p, {0.42f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-175.0f, 140.0f};
        p.frontWeapon = 158.0f;
        p.back = {-15.0f, 20.0f};
        break;
      case 1:  // swung through level
        body(p, {0.0f, 0.78f}, 76.0f, 82.0f);
        legs(p, {0.5f, 0.0f}, {-0.42f, 0.0f});
        p.front = {-22.0f, -8.0f};
        p.frontWeapon = 26.0f;
        p.back = {-135.0f, -105.0f};
        strike(p, Smear::Weapon);
        break;
      case 2:  // carried on past the front
        body(p, {0.12f, 0.76f}, 66.0f, 78.0f);
        legs(p, {0.58f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-36.0f, -48.0f};
        p.frontWeapon = -42.0f;
        p.back = {-140.0f, -110.0f};
        p.face = Face::Shout;
        break;
      default:
        body(p, {0.02f, 0.8f}, 76.0f, 84.0f);
        p.front = {-40.0f, 60.0f};
        p.frontWeapon = 110.0f;
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // raised high in both hands, the back arched, up on the toes
        body(p, {-0.05f, 0.9f}, 100.0f, 96.0f);
        legs(p, {0.3f, 0.08f}, {-0.36f, 0.0f});
        p.front = {100.0f, 122.0f};
        p.back = {106.0f, 128.0f};
        p.frontWeapon = 150.0f;
        p.face = Face::Shout;
        break;
      case 1:  // smashed down before him
      case 2:
        body(p, {0.02f, 0.66f}, 56.0f, 68.0f);
        legs(p, {0.56f, 0.0f}, {-0.46f, 0.0f});
        p.front = {-52.0f, -62.0f};
        p.back = {-48.0f, -58.0f};
        p.frontWeapon = frame == 1 ? -16.0f : -22.0f;
        if (frame == 1) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        break;
      default:
        body(p, {0.04f, 0.74f}, 70.0f, 80.0f);
        legs(p, {0.48f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-50.0f, 20.0f};
        p.frontWeapon = 80.0f;
        break;
    }
  } else if (state == "atk3") {
    switch (clampFrame(frame, 4)) {
      case 0:  // low behind him
        body(p, {-0.04f, 0.7f}, 70.0f, 78.0f);
        legs(p, {0.44f, 0.0f}, {-0.46f, 0.0f});
        p.front = {-150.0f, -150.0f};
        p.frontWeapon = -172.0f;
        break;
      case 1:
        body(p, {0.06f, 0.82f}, 80.0f, 86.0f);
        legs(p, {0.46f, 0.0f}, {-0.38f, 0.0f});
        p.front = {-20.0f, 20.0f};
        p.frontWeapon = 40.0f;
        strike(p, Smear::Weapon);
        break;
      case 2:  // swung up to the top
      case 3:
        body(p, {0.08f, 0.9f}, 88.0f, 96.0f);
        legs(p, {0.4f, 0.0f}, {-0.34f, 0.04f});
        p.pelvis.y = 0.84f;
        p.front = {30.0f, 50.0f};
        p.frontWeapon = 62.0f;
        p.back = {-130.0f, -100.0f};
        p.face = Face::Shout;
        if (frame == 2) p.smear = Smear::Weapon;
        break;
      default:
        body(p, {0.02f, 0.78f}, 76.0f, 84.0f);
        p.front = {-40.0f, 60.0f};
        p.frontWeapon = 110.0f;
        break;
    }
  } else if (state == "skill2") {
    // Turning on the spot with the club held out at arm's length.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {-0.04f, 0.76f}, 84.0f, 86.0f);
        p.front = {-170.0f, 170.0f};
        p.frontWeapon = 175.0f;
        break;
      case 5:
        body(p, {0.08f, 0.72f}, 70.0f, 80.0f);
        legs(p, {0.56f, 0.0f}, {-0.44f, 0.0f});
        p.front = {-30.0f, -40.0f};
        p.frontWeapon = -30.0f;
        break;
      default:
        spin(p, frame);
        p.pelvis.y = 0.8f;
        p.front = {0.0f, 4.0f};
        p.frontWeapon = 6.0f;
        p.back = {170.0f, 175.0f};
        p.backHand = HandShape::Open;
        p.smear = Smear::Weapon;
        break;
    }
  } else {
    // skill1 and skill3: the ground slam, the club brought down in both hands.
    p = groundSlam(Manner::Club, frame, state == "skill3");
    p.back = p.front;
    p.back.upper += 6.0f;
    p.back.lower += 6.0f;
    // The club trails behind, then lands flat along the ground ahead.
    const bool down = state == "skill3" ? frame >= 2 && frame <= 4 : frame >= 2 && frame <= 3;
    p.frontWeapon = frame == 0 ? -170.0f : down ? -8.0f : p.front.lower + 20.0f;
  }
  return p;
}

// ---- the Blade Dancer's twin blades: a rising cut, a cross cut, a spinning flurry, a dash
// and the blade dance ----

Pose SoldierPoses::blades(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Blades, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // low, both blades trailing
        body(p, {-0.02f, 0.66f}, 70.0f, 80.0f);
        legs(p, {0.42f, 0.0f}, {-0.42f, 0.0f});
        p.front = {-150.0f, -130.0f};
        p.frontWeapon = -160.0f;
        p.back = {-70.0f, -30.0f};
        p.backWeapon = -110.0f;
        break;
      case 1:  // the near blade cuts up and across
      case 2:
        body(p, {0.12f, 0.9f}, 84.0f, 90.0f);
        legs(p, {0.52f, 0.0f}, {-0.3f, 0.0f});
        p.front = {frame == 1 ? 50.0f : 62.0f, frame == 1 ? 80.0f : 94.0f};
        p.frontWeapon = frame == 1 ? 96.0f : 112.0f;
        p.back = {-110.0f, -70.0f};
        p.backWeapon = -150.0f;
        if (frame == 1) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        p.wind = 0.6f;
        break;
      default:
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // both blades drawn up over the far shoulder
        body(p, {-0.04f, 0.8f}, 90.0f, 90.0f);
        legs(p, {0.36f, 0.0f}, {-0.38f, 0.0f});
        p.front = {118.0f, 160.0f};
        p.frontWeapon = 152.0f;
        p.back = {128.0f, 168.0f};
        p.backWeapon = 162.0f;
        break;
      case 1:  // crossing down in front
      case 2:
        body(p, {0.14f, 0.76f}, 68.0f, 78.0f);
        legs(p, {0.68f, 0.0f}, {-0.34f, 0.0f});
        p.front = {frame == 1 ? -10.0f : -22.0f, frame == 1 ? -28.0f : -42.0f};
        p.frontWeapon = frame == 1 ? -40.0f : -52.0f;
        p.back = {frame == 1 ? 6.0f : 12.0f, frame == 1 ? -8.0f : 2.0f};
        p.backWeapon = frame == 1 ? 22.0f : 36.0f;
        if (frame == 1) strike(p, Smear::BackHand);
        p.face = Face::Shout;
        break;
      default:
        break;
    }
  } else if (state == "atk3") {
    // A flurry: she spins twice through her cuts and lands low, blades crossed.
    switch (clampFrame(frame, 4)) {
      case 0:
        body(p, {0.0f, 0.76f}, 80.0f, 86.0f);
        legs(p, {0.36f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-40.0f, 20.0f};
        p.back = {-150.0f, -170.0f};
        p.backWeapon = 170.0f;
        break;
      case 4:
        body(p, {0.1f, 0.58f}, 66.0f, 74.0f);
        legs(p, {0.6f, 0.0f}, {-0.48f, 0.0f});
        p.front = {-15.0f, -30.0f};
        p.frontWeapon = -50.0f;
        p.back = {0.0f, -15.0f};
        p.backWeapon = 30.0f;
        break;
      default:
        spin(p, frame);
        p.front = {6.0f, frame == 2 ? 20.0f : -4.0f};
        p.frontWeapon = frame == 2 ? 30.0f : -12.0f;
        p.back = {174.0f, 178.0f};
        p.backWeapon = frame == 2 ? 160.0f : 190.0f;
        p.smear = frame == 2 ? Smear::BackHand : Smear::Weapon;
        break;
    }
  } else if (state == "skill2") {
    // The blade dance: a high spinning kick with both blades held out.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {0.0f, 0.74f}, 76.0f, 84.0f);
        legs(p, {0.4f, 0.0f}, {-0.42f, 0.0f});
        p.front = {-60.0f, 150.0f};
        p.back = {-40.0f, 160.0f};
        break;
      case 5:
        body(p, {0.08f, 0.6f}, 70.0f, 78.0f);
        legs(p, {0.5f, 0.0f}, {-0.5f, 0.0f});
        p.front = {10.0f, 0.0f};
        p.frontWeapon = 10.0f;
        p.back = {170.0f, 175.0f};
        p.backWeapon = 175.0f;
        break;
      default:
        spin(p, frame);
        p.pelvis.y = 1.0f;
        p.frontLeg = {{0.7f, frame % 2 == 1 ? 0.62f : 0.4f}, 1.0f};
        p.front = {12.0f, 6.0f};
        p.frontWeapon = 0.0f;
        p.back = {168.0f, 172.0f};
        p.backWeapon = 180.0f;
        p.smear = frame % 2 == 1 ? Smear::Weapon : Smear::FrontFoot;
        break;
    }
  } else if (state == "skill1") {
    // A dash through the foe, the blades trailing, then cut forward.
    switch (clampFrame(frame, 4)) {
      case 0:
        body(p, {-0.04f, 0.62f}, 64.0f, 76.0f);
        legs(p, {0.4f, 0.0f}, {-0.46f, 0.0f});
        p.front = {-150.0f, -150.0f};
        p.frontWeapon = -170.0f;
        p.back = {-160.0f, -165.0f};
        p.backWeapon = -175.0f;
        break;
      case 1:
        body(p, {0.22f, 0.7f}, 58.0f, 72.0f);
        legs(p, {0.9f, 0.06f}, {-0.4f, 0.1f});
        p.front = {-170.0f, -175.0f};
        p.frontWeapon = 178.0f;
        p.back = {-175.0f, -180.0f};
        p.backWeapon = 175.0f;
        p.wind = 1.0f;
        break;
      case 2:
      case 3:
        body(p, {0.18f, 0.72f}, 66.0f, 76.0f);
        legs(p, {0.8f, 0.0f}, {-0.38f, 0.0f});
        p.front = {0.0f, -10.0f};
        p.frontWeapon = -10.0f;
        p.back = {10.0f, 0.0f};
        p.backWeapon = 20.0f;
        if (frame == 2) strike(p, Smear::Weapon);
        p.face = Face::Shout;
        break;
      default:
        break;
    }
  } else {
    p = leapingStrike(Manner::Blades, frame, true);
    p.frontWeapon = p.front.lower + (frame >= 2 ? -30.0f : 40.0f);
    p.back = {p.front.upper + 10.0f, p.front.lower + 10.0f};
    p.backWeapon = p.frontWeapon + 20.0f;
  }
  return p;
}

}  // namespace artgen
