#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/PotionInventory.h"
#include "game/ui/DrugInfo.h"
#include "game/ui/GridInfo.h"

namespace wf {

class UIPackGrid;
class UIPackItem;

// The pack page of the knapsack: the potion inventory. It reads the potion kinds ("DrugInfo")
// and the saved slots ("KnapsackInfo") when the scene is made, puts picked-up potions into the
// first slot that takes them, and writes every slot back when the play scene ends (and when the
// level is won, lost or the hero dies), except in the tutorial. A stack being dragged belongs
// to no slot: it goes back to its slot before any save.
//
// With the test keys on, Y picks up 10 of a random potion and B saves every slot.
class UIPackWindow : public eng::Component, public PotionInventory {
 public:
  static constexpr const char* kDrugDocument = "DrugInfo";
  static constexpr const char* kDrugRows = "/Infos/drug";
  static constexpr const char* kSlotDocument = "KnapsackInfo";
  static constexpr const char* kSlotRows = "/Infos/grid";
  static constexpr const char* kIconTemplate = "Prefabs/UI/packItem";
  static constexpr int32_t kFirstTestPotion = 3001;
  static constexpr int32_t kLastTestPotion = 3006;
  static constexpr int32_t kTestPickCount = 10;

  static UIPackWindow* Instance() { return instance_.get(); }
  static void SetInstance(UIPackWindow* window) { instance_ = window; }

  // Reads the potion kinds and the saved slots.
  void Awake() override;
  // The test keys Y and B.
  void Update() override;
  // The end of the play scene: the slots are saved (not in the tutorial).
  void OnDestroy() override;

  // A potion picked up in the level: into the first inventory slot that is empty or holds the
  // same potion short of 99 (an earlier empty slot wins), the rest into the next. A full
  // inventory drops the rest silently.
  void PickItem(int drugId, int count) override;
  // Restores a slot of packGrids: an icon of potion id with count in the slot of gridId.
  void AddItem(int32_t id, int32_t count, int32_t gridId);
  const DrugInfo* GetDrugInfoById(int32_t id) const;
  const GridInfo* GetGridInfoById(int32_t id) const;
  // Writes every slot of packGrids, the dragged stack sent home first.
  void SetAllItemToXml();
  // The same, unless the level runs the tutorial.
  void SaveSlotsUnlessCourse();

  // A dragged icon carries a stack that no slot holds until it lands (one a finger).
  void BeginCarry(UIPackItem& item);
  void EndCarry(const UIPackItem& item);

  std::string drugItemPrefab = kIconTemplate;
  std::vector<eng::Ref<UIPackGrid>> grids;  // the inventory slots, in fill order
  std::map<int32_t, DrugInfo> _dict;
  std::map<int32_t, GridInfo> _dict2;
  // The potion icons; a potion's is the one whose name is its id.
  std::vector<std::string> drugSprites;
  // Every slot that is restored and saved: the inventory's and the quick slots.
  std::vector<eng::Ref<UIPackGrid>> packGrids;

 private:
  void InitDrugInfo();
  void InitGridInfo();
  void SendBackCarried();
  // A new icon of a potion kind in an empty slot.
  UIPackItem& CreateIcon(UIPackGrid& slot, const DrugInfo& kind);

  static inline eng::Ref<UIPackWindow> instance_;
  std::vector<eng::Ref<UIPackItem>> carried_;
};

}  // namespace wf
