#pragma once

#include "engine/core/Component.h"

namespace wf {

// A running level pauses when the window loses the player's focus, as if the pause button had
// been pressed: the pause panel opens and the game waits for the player to come back. Nothing
// happens while the level is not running or is already paused (the pause panel, the knapsack).
class FocusPause : public eng::Component {
 public:
  static constexpr const char* kPauseButton = "Canvas/UI/btn_pause";

  void Update() override;
};

}  // namespace wf
