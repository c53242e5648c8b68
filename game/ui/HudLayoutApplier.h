#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/common/HudLayout.h"

namespace wf {

// Puts the fight HUD's controls where the player's layout for this screen's shape has them:
// each control's place and size, the opacity of them all, and the side a following stick
// starts on. Without a saved layout the HUD stays exactly as it is built. A layout saved during
// the level (the editor opened from the pause panel) is put on at once.
class HudLayoutApplier : public eng::Component {
 public:
  static constexpr const char* kName = "HudLayout";

  void Awake() override;
  // Puts the saved layout on (the HUD's own one when the saved one went).
  void Apply();
  // Puts `layout` on the HUD's controls.
  static void Apply(const HudLayout& layout);

 private:
  eng::Subscription changed_;
  bool applied_ = false;  // a player's layout is on the HUD
};

}  // namespace wf
