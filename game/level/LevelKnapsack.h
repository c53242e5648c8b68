#pragma once

namespace wf {

// The level controller's view of the knapsack screen (UIKnapsack): whether it is open, and what
// the level's ends and saves need of it.
class LevelKnapsack {
 public:
  virtual ~LevelKnapsack() = default;
  virtual void SetShow(bool isShow) = 0;
  // Attribute points bought but neither confirmed nor cancelled are dropped and their coins
  // go back to the purse, as the attribute page's Cancel does. The level calls it before every
  // save of the purse but the attribute page's own, so pending coins are never lost.
  virtual void CancelPendingPoints() = 0;
  // Writes every slot's potions to the player's knapsack document, a stack being dragged sent
  // back to its slot first; nothing while the level runs the tutorial.
  virtual void SaveSlots() = 0;
};

}  // namespace wf
