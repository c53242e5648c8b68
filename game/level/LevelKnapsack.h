#pragma once

namespace wf {

// The level controller's view of the knapsack screen (UIKnapsack): whether it is open.
class LevelKnapsack {
 public:
  virtual ~LevelKnapsack() = default;
  virtual void SetShow(bool isShow) = 0;
};

}  // namespace wf
