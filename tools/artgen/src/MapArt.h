#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// The four stage pictures, map0 .. map3, one tiling segment each.
class MapArt {
 public:
  static void writeAll(SpriteOutput& out);
  static const Canvas& bambooValley();
  static const Canvas& riverPort();
  static const Canvas& mountainTemple();
  static const Canvas& lotusPalace();
};

}  // namespace artgen
