#pragma once

#include "SpriteOutput.h"

namespace artgen {

// The knapsack screen: its wide parchment panel, the list entries of the shop, skill and
// attribute pages, the attribute medallions (HP, MP, ATK, DEF), the plus button that buys a
// point, and the load and unload buttons of the skill page.
class KnapsackArt {
 public:
  static void writeAll(SpriteOutput& out);

 private:
  static void entries(SpriteOutput& out);
  static void attributeIcons(SpriteOutput& out);
  static void plusButton(SpriteOutput& out);
  static void loadButtons(SpriteOutput& out);
};

}  // namespace artgen
