#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wf {

// The controls of the fight HUD a player may move and resize (the touch-layout editor), with
// the place the HUD builds each one at: the stick, the five combat buttons, pause, the
// knapsack and the row of quick slots. The HUD's builders take their places from here, so the
// editor's defaults are the game's own.
enum class HudControl { Stick, Attack, Dodge, Skill1, Skill2, Skill3, Pause, Bag, QuickSlots };

struct HudControlInfo {
  HudControl id;
  const char* key;     // its name in the config document: "attack"
  const char* label;   // its name on the editor: "Attack"
  const char* path;    // the live control, below the canvas: "UI/fightGameObject/btn_attack"
  eng::Vec2 anchor;    // where the HUD anchors it: 0 .. 1 of the screen from the bottom-left
  eng::Vec2 place;     // its centre's offset from the anchor, in canvas pixels
  eng::Vec2 size;      // its width and height, in canvas pixels (a round one's diameter twice)
  bool round;          // a round button (else a box: the quick slots' row)
  bool thumb;          // under a thumb: the left-handed mirror moves it across
  const char* sprite;  // its face on the editor
};

class HudControls {
 public:
  // The screen the HUD is laid out on, in canvas pixels.
  static constexpr eng::Vec2 kScreen{854, 480};
  // The HP and MP bars with the portrait, top left: no control may cover them.
  static constexpr eng::Vec2 kHpBarMin{10, 390};
  static constexpr eng::Vec2 kHpBarMax{318, 480};

  // Every control, in the order of HudControl.
  static const std::vector<HudControlInfo>& All();
  static const HudControlInfo& Info(HudControl control);
  static const HudControlInfo* Find(std::string_view key);
  static std::size_t Index(HudControl control) { return static_cast<std::size_t>(control); }
  // The centre the HUD builds the control at, in canvas pixels from the bottom-left.
  static eng::Vec2 DefaultCentre(const HudControlInfo& info);
};

}  // namespace wf
