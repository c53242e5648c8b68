#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// Menu furniture: parchment panels, tabs, slots, buttons, dialogue and notice boxes, the lock
// and the stars.
class PanelArt {
 public:
  static void writeAll(SpriteOutput& out);
  static Canvas parchment(int w, int h, bool dark);

 private:
  static void tabs(SpriteOutput& out);
  static void slots(SpriteOutput& out);
  static void buttons(SpriteOutput& out);
  static void boxes(SpriteOutput& out);
  static void lockAndStars(SpriteOutput& out);
};

}  // namespace artgen
