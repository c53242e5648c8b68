#pragma once

#include "Canvas.h"

namespace artgen {

// Stage 1 and the Training Yard: misty green hills, a bamboo grove and a dirt road.
class BambooValley {
 public:
  static Canvas draw();
  // One bamboo stalk with its nodes and a few leaf sprays (also used for scenery).
  static void stalk(Canvas& c, float x, float bottom, float top, float width, Color color,
                    float lean, int seed, bool leaves);
};

}  // namespace artgen
