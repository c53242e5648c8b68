#pragma once

namespace wf {

// The play scene's parts of the results, registered with the play scene's parts: the combo and
// enemy counters on the fight HUD ("Prefabs/UI/UICombo", "Prefabs/UI/UIEnemyCount") and the
// result screen over the HUD ("Prefabs/UI/UIGameReslut").
class ResultHud {
 public:
  static void BuildCounters();
  static void BuildResultScreen();
};

}  // namespace wf
