#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// The player's settings screens: the sliders (groove, gold fill, knob), the small round step
// button, the key and pad prompts the HUD puts on its buttons, and the gold ring that marks the
// control chosen on the touch-layout editor.
class OptionsArt {
 public:
  static void writeAll(SpriteOutput& out);
  static Canvas sliderTrack();
  static Canvas sliderFill();
  static Canvas sliderKnob();
  static Canvas stepButton();
  // A keyboard key's cap (parchment) and a pad's round button (dark ink).
  static Canvas keyPrompt();
  static Canvas padPrompt();
  static Canvas selectRing();
  // The round gear button that opens the settings.
  static Canvas settingsButton();
};

}  // namespace artgen
