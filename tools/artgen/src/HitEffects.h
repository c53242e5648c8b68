#pragma once

#include "SpriteOutput.h"

namespace artgen {

// Sparks, puffs, the bomb blast and other short effects that are not skills.
class HitEffects {
 public:
  static void writeAll(SpriteOutput& out);

 private:
  static void spark(SpriteOutput& out);
  static void bigSpark(SpriteOutput& out);
  static void blast(SpriteOutput& out);
  static void appear(SpriteOutput& out);
  static void death(SpriteOutput& out);
  static void coinSparkle(SpriteOutput& out);
  static void dust(SpriteOutput& out);
};

}  // namespace artgen
