#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/hero/HeroFixture.h"
#include "game/items/Casks.h"
#include "game/items/ItemManager.h"
#include "game/items/PotionInventory.h"

namespace wf::testing {

// The knapsack's inventory as a pickup sees it: it notes every potion it is given, and can be
// made to fail after noting it.
class FakeInventory : public eng::Component, public PotionInventory {
 public:
  void PickItem(int drugId, int count) override {
    picked.push_back(drugId);
    counts += count;
    if (fails) throw eng::Fault("the inventory broke");
  }
  std::vector<int> picked;
  int counts = 0;
  bool fails = false;
};

// A level of the play scene, the layout's casks taken away so that only what a test puts down
// lies on the ground.
class ItemsFixture : public HeroFixture {
 protected:
  void StartItemsLevel(int level = 1) {
    StartLevel(level);
    ClearCasks();
  }
  ItemManager& Items() { return *ItemManager::Instance(); }
  template <class T>
  int CountOf() {
    return static_cast<int>(world().FindObjectsOfType<T>().size());
  }
};

}  // namespace wf::testing
