#pragma once

#include "SpriteOutput.h"

namespace artgen {

// Casks and their break frames, bombs, coins and the potion icons (named by potion id).
class ItemArt {
 public:
  static void writeAll(SpriteOutput& out);

 private:
  static void casks(SpriteOutput& out);
  static void bombs(SpriteOutput& out);
  static void coins(SpriteOutput& out);
  static void potions(SpriteOutput& out);
};

}  // namespace artgen
