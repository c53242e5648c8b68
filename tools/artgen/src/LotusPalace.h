#pragma once

#include "Canvas.h"

namespace artgen {

// Stage 4: the palace of the Iron Lotus, gold-trimmed halls over a lotus pond and a
// marble terrace with a long carpet.
class LotusPalace {
 public:
  static Canvas draw();
  // A pink lotus flower seen from the side (also used for scenery and icons).
  static void lotus(Canvas& c, Vec2 centre, float size);

 private:
  static void halls(Canvas& c);
  static void pond(Canvas& c);
  static void terrace(Canvas& c);
};

}  // namespace artgen
