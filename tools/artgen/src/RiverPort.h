#pragma once

#include "Canvas.h"

namespace artgen {

// Stage 2: a river town at dusk-blue water, junks with battened sails, a plank wharf.
class RiverPort {
 public:
  static Canvas draw();

 private:
  static void houses(Canvas& c);
  static void water(Canvas& c);
  static void junk(Canvas& c, float x, float waterline, float size, int seed);
  static void wharf(Canvas& c);
};

}  // namespace artgen
