#pragma once

namespace wf {

// The level controller's view of the result screen (UIGameReslut): shown once when the level
// ends, after the controller has set its gameState.
class LevelResultScreen {
 public:
  virtual ~LevelResultScreen() = default;
  virtual void OnRelut() = 0;
};

}  // namespace wf
