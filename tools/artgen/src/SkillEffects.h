#pragma once

#include "SpriteOutput.h"

namespace artgen {

// The hero's three skills and the four bosses' signature moves.
class SkillEffects {
 public:
  static void writeAll(SpriteOutput& out);

 private:
  static void galePalm(SpriteOutput& out);
  static void whirlwind(SpriteOutput& out);
  static void thunderFist(SpriteOutput& out);
  static void groundSlam(SpriteOutput& out);
  static void kickTrail(SpriteOutput& out);
  static void shadowOrb(SpriteOutput& out);
  static void petalStorm(SpriteOutput& out);
};

}  // namespace artgen
