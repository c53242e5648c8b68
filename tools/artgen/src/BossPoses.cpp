#include "BossPoses.h"

#include "KindPoseKit.h"
#include "MovePoses.h"

namespace artgen {

using namespace kindpose;

bool BossPoses::covers(Manner manner) {
  return manner == Manner::Heavy || manner == Manner::Kicks || manner == Manner::Mystic ||
         manner == Manner::Fan;
}

Pose BossPoses::pose(const std::string& state, int frame, Manner manner) {
  switch (manner) {
    case Manner::Heavy:
      return ox(state, frame);
    case Manner::Kicks:
      return crane(state, frame);
    case Manner::Mystic:
      return monk(state, frame);
    default:
      return queen(state, frame);
  }
}

// ---- Iron Ox: a haymaker, the double-fisted hammer, a shoulder charge, the ground slam and a
// lariat spin ----

Pose BossPoses::ox(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Heavy, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // the fist cocked back by the ear, the body turned away
        body(p, {-0.08f, 0.78f}, 92.0f, 90.0f);
        legs(p, {0.44f, 0.0f}, {-0.42f, 0.0f});
        p.front = {-172.0f, 150.0f};
        p.back = {-20.0f, 40.0f};
        break;
      case 1:  // swung round at full stretch
      case 2:
        body(p, {0.12f, 0.76f}, frame == 1 ? 66.0f : 62.0f, 76.0f);
        legs(p, {0.62f, 0.0f}, {-0.4f, 0.0f});
        p.front = frame == 1 ? ArmPose{-6.0f, 8.0f} : ArmPose{-20.0f, -14.0f};
        p.back = {-130.0f, -100.0f};
        if (frame == 1) strike(p, Smear::FrontHand);
        p.face = Face::Shout;
        break;
      default:
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // both fists locked together over the head
        body(p, {-0.04f, 0.9f}, 100.0f, 98.0f);
        legs(p, {0.3f, 0.06f}, {-0.36f, 0.0f});
        p.front = {95.0f, 115.0f};
        p.back = {100.0f, 120.0f};
        p.face = Face::Shout;
        break;
      case 1:  // brought down like a hammer
      case 2:
        body(p, {0.1f, 0.62f}, 52.0f, 66.0f);
        legs(p, {0.6f, 0.0f}, {-0.46f, 0.0f});
        p.front = {-30.0f, -62.0f};
        p.back = {-26.0f, -58.0f};
        if (frame == 1) strike(p, Smear::FrontHand);
        p.face = Face::Shout;
        break;
      default:
        break;
    }
  } else if (state == "atk3") {
    switch (clampFrame(frame, 4)) {
      case 0:  // head down, the shoulder set
        body(p, {-0.06f, 0.66f}, 58.0f, 70.0f);
        legs(p, {0.36f, 0.0f}, {-0.5f, 0.0f});
        p.front = {-100.0f, -40.0f};
        p.back = {-120.0f, -60.0f};
        break;
      case 4:
        body(p, {0.06f, 0.74f}, 70.0f, 80.0f);
        legs(p, {0.5f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-50.0f, 30.0f};
        break;
      default:  // the charge, shoulder first
        body(p, {0.24f, 0.7f}, 48.0f, 62.0f);
        legs(p, {0.9f, frame == 2 ? 0.06f : 0.0f}, {-0.4f, 0.08f});
        p.front = {-80.0f, -20.0f};
        p.back = {-150.0f, -110.0f};
        if (frame == 1) strike(p, Smear::FrontHand);
        p.face = Face::Shout;
        p.wind = 1.0f;
        break;
    }
  } else if (state == "skill2") {
    // A lariat: arms flung wide, turning on the spot.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {-0.02f, 0.74f}, 84.0f, 86.0f);
        p.front = {-150.0f, -130.0f};
        p.back = {-40.0f, -20.0f};
        break;
      case 5:
        body(p, {0.06f, 0.72f}, 70.0f, 80.0f);
        p.front = {-10.0f, 0.0f};
        p.back = {-160.0f, -150.0f};
        break;
      default:
        spin(p, frame);
        p.pelvis.y = 0.8f;
        p.front = {2.0f, 4.0f};
        p.back = {176.0f, 180.0f};
        p.smear = Smear::FrontHand;
        p.glow = 0.4f;
        break;
    }
  } else {
    p = groundSlam(Manner::Heavy, frame, state == "skill3");
  }
  return p;
}

// ---- Red Crane: a wing palm from the crane stance, the high kick, a spinning crane kick, the
// flying kick and a whirl of the wings ----

Pose BossPoses::crane(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Kicks, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // on one leg, the palm drawn back, the far wing spread
        body(p, {-0.04f, 0.95f}, 92.0f, 90.0f);
        legs(p, {0.14f, 0.44f}, {0.0f, 0.0f});
        p.front = {-160.0f, 120.0f};
        p.back = {125.0f, 160.0f};
        break;
      case 1:  // stepping in with the palm
      case 2:
        body(p, {0.1f, 0.88f}, 76.0f, 82.0f);
        legs(p, {0.6f, 0.0f}, {-0.3f, 0.0f});
        p.front = {2.0f, 4.0f};
        p.back = {150.0f, 170.0f};
        if (frame == 1) strike(p, Smear::FrontHand);
        p.face = Face::Shout;
        break;
      default:
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // the knee chambered high
        body(p, {-0.06f, 0.95f}, 100.0f, 94.0f);
        legs(p, {0.2f, 0.62f}, {0.0f, 0.0f});
        p.front = {-30.0f, -50.0f};
        p.back = {120.0f, 160.0f};
        break;
      case 1:  // kicked out at head height, leaning far back
      case 2:
        body(p, {-0.1f, 0.96f}, 118.0f, 100.0f);
        legs(p, {0.95f, frame == 1 ? 0.95f : 0.9f}, {-0.1f, 0.0f});
        p.frontFoot = 70.0f;
        p.front = {-30.0f, -10.0f};
        p.back = {160.0f, 170.0f};
        if (frame == 1) strike(p, Smear::FrontFoot);
        p.face = Face::Shout;
        p.wind = 0.6f;
        break;
      default:
        body(p, {0.0f, 0.92f}, 90.0f, 90.0f);
        legs(p, {0.3f, 0.3f}, {0.0f, 0.0f});
        break;
    }
  } else if (state == "atk3") {
    // A spinning crane kick that lands on the turn.
    switch (clampFrame(frame, 4)) {
      case 0:
        body(p, {-0.02f, 0.78f}, 80.0f, 86.0f);
        legs(p, {0.36f, 0.0f}, {-0.4f, 0.0f});
        p.front = {-140.0f, -110.0f};
        p.back = {140.0f, 170.0f};
        break;
      case 4:
        body(p, {0.08f, 0.8f}, 76.0f, 82.0f);
        legs(p, {0.5f, 0.0f}, {-0.34f, 0.0f});
        p.front = {-20.0f, 10.0f};
        p.back = {150.0f, 165.0f};
        break;
      default:
        spin(p, frame);
        p.pelvis.y = 0.98f;
        p.frontLeg = {{frame == 2 ? 0.92f : 0.78f, frame == 2 ? 0.82f : 0.66f}, 1.0f};
        p.frontFoot = 60.0f;
        p.front = {-20.0f, 0.0f};
        p.back = {165.0f, 175.0f};
        p.smear = Smear::FrontFoot;
        break;
    }
  } else if (state == "skill1" || state == "skill3") {
    // The flying kick: wings swept back, feet first; skill3 holds the flight a frame longer.
    const int last = state == "skill3" ? 5 : 4;
    const int f = clampFrame(frame, last);
    if (f == 0) {
      body(p, {-0.05f, 0.62f}, 70.0f, 78.0f);
      legs(p, {0.4f, 0.0f}, {-0.45f, 0.0f});
      p.front = {-150.0f, -130.0f};
      p.back = {-160.0f, -140.0f};
    } else if (f == last) {
      body(p, {0.05f, 0.7f}, 74.0f, 82.0f);
      legs(p, {0.45f, 0.0f}, {-0.4f, 0.0f});
      p.front = {-20.0f, 20.0f};
      p.back = {140.0f, 160.0f};
    } else {
      body(p, {-0.12f, 1.2f}, 118.0f, 100.0f);
      legs(p, {0.84f, 0.98f}, {-0.14f, 0.66f});
      p.frontFoot = 75.0f;
      p.front = {170.0f, 165.0f};
      p.back = {150.0f, 172.0f};
      p.smear = f == last - 1 ? Smear::None : Smear::FrontFoot;
      p.face = Face::Shout;
      p.wind = 1.0f;
    }
  } else {
    // skill2: the wings whirled round on one leg.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {0.0f, 0.9f}, 90.0f, 90.0f);
        p.front = {-60.0f, 120.0f};
        p.back = {-50.0f, 130.0f};
        break;
      case 5:
        break;
      default:
        spin(p, frame);
        p.frontLeg = {{0.16f, 0.46f}, 1.0f};
        p.front = {10.0f, 20.0f};
        p.back = {170.0f, 160.0f};
        p.smear = Smear::FrontHand;
        break;
    }
  }
  return p;
}

// ---- Shadow Monk: a palm pushed from the hip, the raking claw, rising palms, the shadow orb
// and a whirl of the sleeves ----

Pose BossPoses::monk(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Mystic, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // the palm drawn back to the hip, gathering
        body(p, {-0.04f, 0.86f}, 86.0f, 88.0f);
        legs(p, {0.3f, 0.0f}, {-0.34f, 0.0f});
        p.front = {-130.0f, 0.0f};
        p.back = {-40.0f, 60.0f};
        p.glow = 0.4f;
        break;
      case 1:  // pushed straight out
      case 2:
        body(p, {0.12f, 0.82f}, 76.0f, 82.0f);
        legs(p, {0.64f, 0.0f}, {-0.34f, 0.0f});
        p.front = {0.0f, 4.0f};
        p.back = {-100.0f, -60.0f};
        p.glow = frame == 1 ? 0.8f : 0.5f;
        if (frame == 1) strike(p, Smear::FrontHand);
        p.face = Face::Calm;
        break;
      default:
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // the far hand raised behind, fingers hooked
        body(p, {-0.04f, 0.86f}, 92.0f, 90.0f);
        legs(p, {0.3f, 0.0f}, {-0.36f, 0.0f});
        p.back = {130.0f, 160.0f};
        p.backHand = HandShape::Open;
        p.front = {-60.0f, 30.0f};
        p.glow = 0.3f;
        break;
      case 1:  // raked down across the front
      case 2:
        body(p, {0.12f, 0.8f}, 70.0f, 80.0f);
        legs(p, {0.62f, 0.0f}, {-0.36f, 0.0f});
        p.back = {frame == 1 ? -10.0f : -30.0f, frame == 1 ? -40.0f : -60.0f};
        p.backHand = HandShape::Open;
        p.front = {-120.0f, -80.0f};
        p.glow = 0.6f;
        if (frame == 1) strike(p, Smear::BackHand);
        break;
      default:
        break;
    }
  } else if (state == "atk3") {
    // Both palms driven upwards from a crouch.
    switch (clampFrame(frame, 4)) {
      case 0:
        body(p, {-0.02f, 0.66f}, 72.0f, 80.0f);
        legs(p, {0.42f, 0.0f}, {-0.44f, 0.0f});
        p.front = {-110.0f, -60.0f};
        p.back = {-120.0f, -70.0f};
        p.glow = 0.5f;
        break;
      case 4:
        break;
      default:
        body(p, {0.06f, frame == 2 ? 1.0f : 0.94f}, 90.0f, 96.0f);
        legs(p, {0.32f, frame == 2 ? 0.2f : 0.1f}, {-0.24f, 0.06f});
        p.front = {60.0f, 85.0f};
        p.back = {70.0f, 92.0f};
        p.glow = frame == 2 ? 1.0f : 0.7f;
        if (frame == 2) strike(p, Smear::FrontHand);
        break;
    }
  } else if (state == "skill1" || state == "skill3") {
    // The shadow orb: gathered between the hands, drawn back to the side and pushed off both
    // palms; skill3 holds the push a frame longer.
    const int last = state == "skill3" ? 5 : 4;
    const int f = clampFrame(frame, last);
    if (f == 0) {
      body(p, {0.0f, 0.88f}, 88.0f, 90.0f);
      p.front = {-60.0f, 80.0f};
      p.back = {-50.0f, 90.0f};
      p.glow = 0.5f;
    } else if (f == 1) {
      body(p, {-0.06f, 0.84f}, 94.0f, 92.0f);
      legs(p, {0.3f, 0.0f}, {-0.4f, 0.0f});
      p.front = {-150.0f, 40.0f};
      p.back = {-160.0f, 50.0f};
      p.glow = 0.9f;
    } else if (f == last) {
      body(p, {0.04f, 0.86f}, 84.0f, 88.0f);
      p.glow = 0.2f;
    } else {
      body(p, {0.14f, 0.8f}, 74.0f, 80.0f);
      legs(p, {0.66f, 0.0f}, {-0.36f, 0.0f});
      p.front = {0.0f, 0.0f};
      p.back = {6.0f, 4.0f};
      p.glow = f == 2 ? 1.0f : 0.6f;
      if (f == 2) strike(p, Smear::FrontHand);
      p.wind = 1.0f;
      p.face = Face::Calm;
    }
    p.frontHand = HandShape::Palm;
    p.backHand = HandShape::Palm;
  } else {
    // skill2: the sleeves whirled round, palms out.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {0.0f, 0.84f}, 86.0f, 88.0f);
        p.front = {-80.0f, 100.0f};
        p.back = {-70.0f, 110.0f};
        p.glow = 0.5f;
        break;
      case 5:
        break;
      default:
        spin(p, frame);
        p.frontLeg = {{0.36f, 0.0f}, 1.0f};
        p.backLeg = {{-0.3f, 0.0f}, 1.0f};
        p.front = {10.0f, 10.0f};
        p.back = {170.0f, 170.0f};
        p.frontHand = HandShape::Palm;
        p.backHand = HandShape::Palm;
        p.glow = 0.8f;
        p.smear = Smear::FrontHand;
        break;
    }
  }
  return p;
}

// ---- the Lotus Queen's fan: a sweeping slash, a thrust, a twirl that ends rising, a leaping
// stroke and the petal storm ----

Pose BossPoses::queen(const std::string& state, int frame) {
  Pose p = MovePoses::stance(Manner::Fan, 0.0f);
  if (state == "atk1") {
    switch (clampFrame(frame, 3)) {
      case 0:  // the open fan carried back across the body
        body(p, {-0.04f, 0.9f}, 94.0f, 96.0f);
        legs(p, {0.24f, 0.0f}, {-0.24f, 0.0f});
        p.front = {150.0f, 175.0f};
        p.frontWeapon = 175.0f;
        p.back = {-40.0f, 30.0f};
        break;
      case 1:  // swept level through the front
      case 2:
        body(p, {0.12f, 0.86f}, 80.0f, 88.0f);
        legs(p, {0.56f, 0.0f}, {-0.26f, 0.0f});
        p.front = {frame == 1 ? -6.0f : -20.0f, frame == 1 ? 0.0f : -10.0f};
        p.frontWeapon = frame == 1 ? 0.0f : -20.0f;
        p.back = {-150.0f, -130.0f};
        if (frame == 1) strike(p, Smear::Weapon);
        break;
      default:
        break;
    }
  } else if (state == "atk2") {
    switch (clampFrame(frame, 3)) {
      case 0:  // drawn back to the waist
        body(p, {-0.04f, 0.86f}, 88.0f, 92.0f);
        legs(p, {0.24f, 0.0f}, {-0.3f, 0.0f});
        p.front = {-150.0f, 5.0f};
        p.frontWeapon = 20.0f;
        p.back = {-30.0f, 60.0f};
        break;
      case 1:  // thrust edge first
      case 2:
        body(p, {0.16f, 0.82f}, 74.0f, 84.0f);
        legs(p, {0.7f, 0.0f}, {-0.3f, 0.0f});
        p.front = {4.0f, 2.0f};
        p.frontWeapon = frame == 1 ? 6.0f : 10.0f;
        p.back = {-160.0f, -170.0f};
        p.backHand = HandShape::Palm;
        if (frame == 1) strike(p, Smear::Weapon);
        break;
      default:
        break;
    }
  } else if (state == "atk3") {
    switch (clampFrame(frame, 4)) {
      case 0:
        body(p, {0.0f, 0.84f}, 86.0f, 90.0f);
        p.front = {-120.0f, -100.0f};
        p.frontWeapon = -90.0f;
        break;
      case 3:  // out of the twirl, the fan rising
        body(p, {0.1f, 0.92f}, 90.0f, 98.0f);
        legs(p, {0.36f, 0.06f}, {-0.2f, 0.02f});
        p.front = {40.0f, 62.0f};
        p.frontWeapon = 72.0f;
        p.back = {-140.0f, -120.0f};
        strike(p, Smear::Weapon);
        break;
      case 4:
        break;
      default:
        spin(p, frame);
        p.frontLeg = {{0.3f, 0.0f}, 1.0f};
        p.backLeg = {{-0.26f, 0.0f}, 1.0f};
        p.front = {8.0f, 10.0f};
        p.frontWeapon = 10.0f;
        p.back = {170.0f, 175.0f};
        p.backHand = HandShape::Palm;
        p.smear = Smear::Weapon;
        break;
    }
  } else if (state == "skill2") {
    // The petal storm: turning with the fan held high, petals and blades whirling about her.
    switch (clampFrame(frame, 5)) {
      case 0:
        body(p, {0.0f, 0.86f}, 88.0f, 94.0f);
        p.front = {-70.0f, 120.0f};
        p.frontWeapon = 120.0f;
        p.back = {-60.0f, 130.0f};
        p.glow = 0.5f;
        break;
      case 5:
        body(p, {0.04f, 0.86f}, 88.0f, 96.0f);
        p.front = {40.0f, 70.0f};
        p.frontWeapon = 80.0f;
        p.back = {150.0f, 170.0f};
        p.backHand = HandShape::Palm;
        p.glow = 0.3f;
        break;
      default:
        spin(p, frame);
        p.frontLeg = {{0.3f, 0.08f}, 1.0f};
        p.front = {70.0f, 95.0f};
        p.frontWeapon = 100.0f + 15.0f * static_cast<float>(frame % 2);
        p.back = {172.0f, 178.0f};
        p.backHand = HandShape::Open;
        p.glow = 0.8f;
        p.smear = Smear::Weapon;
        break;
    }
  } else {
    // skill1 and skill3: the fan flung open at arm's length from over the head, the far palm
    // pushing after it (skill3 holds the cast a frame longer).
    const int last = state == "skill3" ? 5 : 4;
    const int f = clampFrame(frame, last);
    if (f == 0) {
      body(p, {-0.04f, 0.88f}, 96.0f, 100.0f);
      p.front = {110.0f, 150.0f};
      p.frontWeapon = 150.0f;
      p.back = {-40.0f, 40.0f};
      p.glow = 0.3f;
    } else if (f == 1) {
      body(p, {0.04f, 0.86f}, 86.0f, 94.0f);
      legs(p, {0.46f, 0.0f}, {-0.24f, 0.0f});
      p.front = {70.0f, 110.0f};
      p.frontWeapon = 115.0f;
      p.back = {-80.0f, 0.0f};
      p.glow = 0.6f;
    } else if (f == last) {
      body(p, {0.04f, 0.88f}, 88.0f, 96.0f);
    } else {
      body(p, {0.14f, 0.84f}, 76.0f, 86.0f);
      legs(p, {0.62f, 0.0f}, {-0.26f, 0.0f});
      p.front = {14.0f, 20.0f};
      p.frontWeapon = 30.0f;
      p.back = {-4.0f, 0.0f};
      p.backHand = HandShape::Palm;
      p.glow = f == 2 ? 1.0f : 0.6f;
      if (f == 2) strike(p, Smear::Weapon);
    }
  }
  return p;
}

}  // namespace artgen
