#pragma once

#include "FighterBuild.h"
#include "MovePoses.h"
#include "Pose.h"

// Small pieces the enemy kinds' attack poses are put together from.
namespace artgen::kindpose {

inline int clampFrame(int frame, int last) {
  return frame < 0 ? 0 : frame > last ? last : frame;
}

// Where the pelvis sits and how the spine and neck lean.
inline void body(Pose& p, Vec2 pelvis, float spine, float neck) {
  p.pelvis = pelvis;
  p.spine = spine;
  p.neck = neck;
}

inline void legs(Pose& p, Vec2 frontAnkle, Vec2 backAnkle) {
  p.frontLeg = {frontAnkle, 1.0f};
  p.backLeg = {backAnkle, 1.0f};
}

// The frame a blow lands on: a motion smear, a shout, the clothes streaming.
inline void strike(Pose& p, Smear smear) {
  p.smear = smear;
  p.face = Face::Shout;
  p.wind = 0.6f;
}

// A turn on the spot, seen from the side: alternate frames face the other way, a leg swept out.
inline void spin(Pose& p, int frame) {
  body(p, {0.0f, 0.92f}, 88.0f, 90.0f);
  p.frontLeg = {{0.62f, frame % 2 == 1 ? 0.5f : 0.3f}, 1.0f};
  p.backLeg = {{0.0f, 0.0f}, 1.0f};
  p.mirrored = frame % 2 == 0;
  p.face = Face::Shout;
  p.wind = 1.0f;
}

// A crouch, a leap with the arm raised, a blow struck down in the air, the landing and the
// recovery; `longHold` holds the landing one frame more (six frames instead of five).
inline Pose leapingStrike(Manner manner, int frame, bool longHold) {
  Pose p = MovePoses::stance(manner, 0.0f);
  const int last = longHold ? 5 : 4;
  int f = clampFrame(frame, last);
  if (longHold && f == 4) f = 3;
  if (f == last) f = 5;
  switch (f) {
    case 0:
      body(p, {-0.03f, 0.6f}, 70.0f, 78.0f);
      legs(p, {0.4f, 0.0f}, {-0.44f, 0.0f});
      p.front = {-120.0f, -60.0f};
      p.back = {-40.0f, 20.0f};
      break;
    case 1:
      body(p, {0.05f, 1.12f}, 88.0f, 92.0f);
      legs(p, {0.3f, 0.42f}, {-0.12f, 0.34f});
      p.front = {100.0f, 130.0f};
      p.back = {-60.0f, -20.0f};
      p.wind = 0.9f;
      break;
    case 2:
      body(p, {0.14f, 1.0f}, 70.0f, 80.0f);
      legs(p, {0.36f, 0.3f}, {-0.1f, 0.2f});
      p.front = {-10.0f, -30.0f};
      p.back = {-130.0f, -100.0f};
      strike(p, Smear::Weapon);
      break;
    case 3:
      body(p, {0.16f, 0.62f}, 60.0f, 72.0f);
      legs(p, {0.62f, 0.0f}, {-0.44f, 0.0f});
      p.front = {-30.0f, -40.0f};
      p.back = {-130.0f, -110.0f};
      p.face = Face::Shout;
      break;
    default:
      body(p, {0.06f, 0.78f}, 74.0f, 82.0f);
      legs(p, {0.46f, 0.0f}, {-0.36f, 0.0f});
      p.front = {-40.0f, 20.0f};
      break;
  }
  return p;
}

// Gathering low, a leap with both arms raised, the slam into the ground before the feet, the
// hold and the rise; `longHold` holds the slam one frame more.
inline Pose groundSlam(Manner manner, int frame, bool longHold) {
  Pose p = MovePoses::stance(manner, 0.0f);
  const int last = longHold ? 5 : 4;
  int f = clampFrame(frame, last);
  if (longHold && f == 4) f = 3;
  if (f == last) f = 5;
  switch (f) {
    case 0:
      body(p, {-0.04f, 0.64f}, 66.0f, 76.0f);
      legs(p, {0.42f, 0.0f}, {-0.46f, 0.0f});
      p.front = {-120.0f, -90.0f};
      p.back = {-115.0f, -85.0f};
      p.glow = 0.4f;
      break;
    case 1:
      body(p, {0.04f, 1.1f}, 92.0f, 94.0f);
      legs(p, {0.3f, 0.4f}, {-0.14f, 0.34f});
      p.front = {100.0f, 118.0f};
      p.back = {106.0f, 124.0f};
      p.glow = 0.7f;
      p.wind = 0.9f;
      break;
    case 2:
    case 3:
      body(p, {0.06f, 0.56f}, 52.0f, 66.0f);
      legs(p, {0.6f, 0.0f}, {-0.5f, 0.0f});
      p.front = {-48.0f, -66.0f};
      p.back = {-44.0f, -62.0f};
      p.glow = f == 2 ? 1.0f : 0.6f;
      if (f == 2) strike(p, Smear::FrontHand);
      p.face = Face::Shout;
      break;
    default:
      body(p, {0.04f, 0.74f}, 70.0f, 80.0f);
      legs(p, {0.48f, 0.0f}, {-0.4f, 0.0f});
      p.front = {-40.0f, 30.0f};
      p.back = {-70.0f, 60.0f};
      p.glow = 0.2f;
      break;
  }
  return p;
}

}  // namespace artgen::kindpose
