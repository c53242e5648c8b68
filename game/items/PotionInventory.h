#pragma once

namespace wf {

// The knapsack's inventory (UIPackWindow) as a potion pickup sees it: the potion goes into the
// first slot that is empty or holds the same kind. The pickup finds the role in the scene and
// puts nothing away while nobody plays it.
class PotionInventory {
 public:
  virtual ~PotionInventory() = default;
  virtual void PickItem(int drugId, int count) = 0;
};

}  // namespace wf
