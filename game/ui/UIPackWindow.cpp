/*
 * Loads the potion kinds and the saved slot rows into two maps keyed by id, then passes potion
 * stacks between the slot document, the slots and their icons. Restoring and picking up both take
 * the picture from CreateIcon and the count from the slot's Add. Saving runs the other way:
 * dragged stacks go home first, then the live slots of packGrids are written back as changed
 * values. Icons in mid-drag are tracked in carried_, since no slot counts their stack.
 */
#include "game/ui/UIPackWindow.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/actors/Tags.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/ui/KnapsackCourse.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackItem.h"

namespace wf {

void UIPackWindow::Awake() {
  instance_ = this;
  InitDrugInfo();
  InitGridInfo();
}

void UIPackWindow::InitDrugInfo() {
  for (const pugi::xml_node& row : XmlManager::GetXml(kDrugDocument, kDrugRows, false)) {
    DrugInfo info;
    info.ReadAttributes(row);
    // Rows are keyed by id, so a later row with the same id replaces the earlier one.
    _dict[info.id] = info;
  }
}

void UIPackWindow::InitGridInfo() {
  for (const pugi::xml_node& row : XmlManager::GetXml(kSlotDocument, kSlotRows, false)) {
    GridInfo info;
    info.ReadAttributes(row);
    _dict2[info.id] = info;
  }
}

void UIPackWindow::Update() {
  if (!GameSetting::TestKeysOn()) return;
  if (eng::Input::GetKeyDown(SDL_SCANCODE_Y)) {
    PickItem(eng::Random::Range(kFirstTestPotion, kLastTestPotion + 1), kTestPickCount);
  }
  if (eng::Input::GetKeyDown(SDL_SCANCODE_B)) SetAllItemToXml();
}

void UIPackWindow::OnDestroy() {
  SaveSlotsUnlessCourse();
}

// The pointer aims into _dict, whose nodes stay put when other kinds are inserted; null means the
// id is unknown.
const DrugInfo* UIPackWindow::GetDrugInfoById(int32_t id) const {
  auto it = _dict.find(id);
  return it == _dict.end() ? nullptr : &it->second;
}

const GridInfo* UIPackWindow::GetGridInfoById(int32_t id) const {
  auto it = _dict2.find(id);
  return it == _dict2.end() ? nullptr : &it->second;
}

// Leaves scale and count to the caller: AddItem scales by ScaleIn, PickItem uses full size, and
// both call Add afterwards.
UIPackItem& UIPackWindow::CreateIcon(UIPackGrid& slot, const DrugInfo& kind) {
  eng::GameObject& icon = eng::Prefabs::Instantiate(drugItemPrefab, {}, {}, &slot.transform());
  icon.setName(UIPackItem::kCloneName);
  icon.setTag(Tags::packItem);
  icon.transform().setLocalPosition({0, 0, 0});
  UIPackItem& item = icon.RequireComponent<UIPackItem>();
  item.SetItemInfo(kind);
  return item;
}

// A potion the potion document does not know is a fault; its stack stays in the slot, without
// an icon, and is saved again as it was.
void UIPackWindow::AddItem(int32_t id, int32_t count, int32_t gridId) {
  const DrugInfo* kind = GetDrugInfoById(id);
  for (const eng::Ref<UIPackGrid>& ref : packGrids) {
    UIPackGrid* slot = ref.get();
    if (!slot || slot->id != gridId) continue;
    if (!kind) {
      slot->Add(id, count);
      throw eng::Fault("slot " + std::to_string(gridId) + " holds potion " + std::to_string(id) +
                       ", which the potion document does not know");
    }
    UIPackItem& icon = CreateIcon(*slot, *kind);
    const float scale = icon.ScaleIn(slot);
    icon.transform().setLocalScale({scale, scale, 0});
    slot->Add(id, count);
  }
}

void UIPackWindow::PickItem(int drugId, int count) {
  const DrugInfo* kind = GetDrugInfoById(drugId);
  // Thrown before a slot is touched, so a failed pickup changes nothing.
  if (!kind) throw eng::Fault("no potion " + std::to_string(drugId) + " in the potion document");
  int32_t left = count;
  for (const eng::Ref<UIPackGrid>& ref : grids) {
    UIPackGrid* slot = ref.get();
    if (left <= 0) break;
    if (!slot || !slot->Takes(drugId)) continue;
    // Tested before Add, while the slot still counts as empty; a slot already holding this potion
    // keeps its icon.
    if (slot->IsEmpty() && !slot->Icon()) {
      CreateIcon(*slot, *kind).transform().setLocalScale(eng::Vec3::One());
    }
    // Add returns what did not fit. With the limit of 99, ten potions meeting a slot of 95 leave 6
    // for the next slot that takes them.
    left = slot->Add(drugId, left);
  }
}

void UIPackWindow::SetAllItemToXml() {
  // Must come first: a carried stack is in no slot, so the rows built below would miss it.
  SendBackCarried();
  std::vector<XmlManager::RowValue> changes;
  for (const eng::Ref<UIPackGrid>& ref : packGrids) {
    const UIPackGrid* slot = ref.get();
    if (!slot) continue;
    changes.push_back({slot->id, "childId", std::to_string(slot->childId)});
    changes.push_back({slot->id, "count", std::to_string(slot->itemCount)});
  }
  XmlManager::SetXml(kSlotDocument, kSlotRows, changes);
}

void UIPackWindow::SaveSlotsUnlessCourse() {
  if (!KnapsackCourse::IsCourse()) SetAllItemToXml();
}

void UIPackWindow::BeginCarry(UIPackItem& item) {
  carried_.emplace_back(&item);
}

void UIPackWindow::EndCarry(const UIPackItem& item) {
  // Entries whose icon has been destroyed are dropped along the way.
  std::erase_if(carried_, [&](const eng::Ref<UIPackItem>& c) { return !c || c.get() == &item; });
}

void UIPackWindow::SendBackCarried() {
  // Loops over a copy, because sending an icon back may end its carry and erase it from carried_
  // meanwhile.
  const std::vector<eng::Ref<UIPackItem>> carried = carried_;
  for (const eng::Ref<UIPackItem>& ref : carried) {
    if (UIPackItem* item = ref.get(); item && item->carrying()) item->ReBack();
  }
  carried_.clear();
}

}  // namespace wf
