#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// The fight screen: joystick, combat and skill buttons, bars, go arrows and small buttons.
class HudArt {
 public:
  static void writeAll(SpriteOutput& out);
  // The round icon of a skill (2001..2003), or the empty icon for any other id.
  static Canvas skillIcon(int id);

 private:
  static void joystick(SpriteOutput& out);
  static void combatButtons(SpriteOutput& out);
  static void bars(SpriteOutput& out);
  static void arrows(SpriteOutput& out);
  static void smallButtons(SpriteOutput& out);
};

}  // namespace artgen
