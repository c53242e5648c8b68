#pragma once

namespace wf {

// The level controller's view of the combo counter (UICombo): the longest chain of the level.
class LevelCombo {
 public:
  virtual ~LevelCombo() = default;
  // The greater of the longest finished chain and the running one.
  virtual int GetMaxCombo() = 0;
};

}  // namespace wf
