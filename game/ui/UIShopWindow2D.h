#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/MySingleLeton.h"

namespace wf {

class UIShopItem2D;

// The shop page of the knapsack: one entry per skill of the catalogue, in the catalogue's
// order, each with its price and a buy button. Building it also builds the skill page (every
// bought skill gets its entry there), which loads the skill buttons: the level starts with its
// loadout because the shop starts with the scene.
class UIShopWindow2D : public MySingleLeton<UIShopWindow2D> {
 public:
  static constexpr const char* kEntryTemplate = "Prefabs/UI/ShopItem";

  // Builds the entries from the catalogue.
  void Start() override;
  void UpdateShop();

  std::vector<int> ids;
  eng::ObjectRef layout;  // the entries' parent, which lines them up
  std::string skillItem = kEntryTemplate;
  std::vector<eng::Ref<UIShopItem2D>> shopItemList;

 private:
  void AddShopItem(int skillId);
};

}  // namespace wf
