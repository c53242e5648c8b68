/*
 * Makes a copy of the entry template under `layout` for each skill id the catalogue lists and lets
 * the entry fill itself; without a catalogue the page stays empty.
 */
#include "game/ui/UIShopWindow2D.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/ui/SkillManager2D.h"
#include "game/ui/UIShopItem2D.h"

namespace wf {

void UIShopWindow2D::Start() {
  SkillManager2D* catalogue = SkillManager2D::Instance();
  if (!catalogue) return;
  ids = catalogue->GetSkillIdList();
  UpdateShop();
}

void UIShopWindow2D::UpdateShop() {
  for (int id : ids) AddShopItem(id);
}

void UIShopWindow2D::AddShopItem(int skillId) {
  if (!layout) throw eng::Fault("the shop page has no list for its entries");
  eng::GameObject& entry = eng::Prefabs::Instantiate(skillItem, {}, {}, &layout->transform());
  entry.setName(entry.name() + std::to_string(skillId));  // "ShopItem2001": scripts tap it by name
  entry.transform().setLocalScale({1, 1, 0});
  entry.transform().setLocalPosition({0, 0, 0});
  UIShopItem2D& item = entry.RequireComponent<UIShopItem2D>();
  // Throws for an id the catalogue lacks, so an entry joins shopItemList only once it is filled.
  item.SetISkilltemInfo(skillId);
  shopItemList.emplace_back(&item);
}

}  // namespace wf
