#pragma once

#include "Canvas.h"

namespace artgen {

// Stage 3: sheer peaks in a vermilion sunset, pines, a pagoda and a temple wall above a
// stone-flagged court.
class MountainTemple {
 public:
  static Canvas draw();
  // A pine: a crooked trunk with flat layered crowns (also used for scenery).
  static void pine(Canvas& c, Vec2 foot, float height, Color crown, int seed);

 private:
  static void pagoda(Canvas& c, Vec2 foot, float scale, Color color);
  static void templeWall(Canvas& c);
  static void flagstones(Canvas& c);
};

}  // namespace artgen
