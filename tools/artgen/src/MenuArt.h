#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// The screens around the fight: the title backdrop (Feng on a crag above a misty valley at
// sunset), the level buttons, the pause panel's switches, the music button and the held
// stick's thumb.
class MenuArt {
 public:
  static constexpr int kWidth = 854;
  static constexpr int kHeight = 480;

  static void writeAll(SpriteOutput& out);
  static Canvas backdrop();
  // The level select's level buttons, playable and locked.
  static Canvas levelTile(bool locked);
  // The pause panel's on and off switch.
  static Canvas toggle(bool on);
  // The main menu's round music button, on and off.
  static Canvas musicButton(bool on);
  // The stick's thumb while a finger holds it.
  static Canvas thumbHeld();
};

}  // namespace artgen
