#pragma once

namespace wf {

// The combo counter (UICombo) as the level sees it: the hero's blows count their hits into it,
// and the level controller and the result screen read the longest chain of the level.
class LevelCombo {
 public:
  virtual ~LevelCombo() = default;
  // One more hit: the chain goes on if the last hit was at most 3 s ago, else starts at 1.
  virtual void AddCombo() = 0;
  // The greater of the longest finished chain and the running one.
  virtual int GetMaxCombo() = 0;
};

}  // namespace wf
