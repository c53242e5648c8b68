/*
 * Holds one slot's potion id and count and keeps the number text in step with them. Start restores
 * the saved stack through the pack window, and later changes come through Add, RemoveAt and
 * Remove. The count decides whether a slot is empty.
 */
#include "game/ui/UIPackGrid.h"

#include <algorithm>
#include <string>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/actors/Tags.h"
#include "game/ui/UIPackItem.h"
#include "game/ui/UIPackWindow.h"

namespace wf {

void UIPackGrid::Awake() {
  text_number = gameObject().GetComponentAt<eng::Text>(kNumberChild);
  RefreshNumber();
}

void UIPackGrid::InitGridInfo() {
  UIPackWindow* pack = UIPackWindow::Instance();
  if (!pack) return;
  const GridInfo* saved = pack->GetGridInfoById(id);
  if (!saved) {
    throw eng::Fault("slot " + std::to_string(id) + " has no row in the knapsack document");
  }
  // A saved count of 0 leaves the slot empty; only a missing row is a fault.
  if (saved->count > 0) pack->AddItem(saved->childId, saved->count, id);
}

int32_t UIPackGrid::Add(int32_t potion, int32_t count) {
  // The sum is 64-bit so that a large count cannot overflow. With 95 held and 10 added, total is
  // 105, the slot keeps 99 and 6 is returned. A negative count adds nothing.
  const int64_t total = static_cast<int64_t>(itemCount) + std::max<int32_t>(count, 0);
  // The id is replaced without a comparison, so the caller must first make sure the slot is empty
  // or holds the same potion.
  childId = potion;
  itemCount = static_cast<int32_t>(std::min<int64_t>(total, kMaxStack));
  isNull = false;
  RefreshNumber();
  return static_cast<int32_t>(total - itemCount);
}

void UIPackGrid::RemoveAt() {
  if (itemCount >= 1) --itemCount;
  if (itemCount <= 0) {
    for (eng::Transform* child : transform().children()) {
      if (child->gameObject().GetComponent<UIPackItem>())
        gameObject().world().Destroy(child->gameObject());
    }
    Remove();
  }
  RefreshNumber();
}

void UIPackGrid::Remove() {
  childId = 0;
  itemCount = 0;
  isNull = true;
  RefreshNumber();
}

void UIPackGrid::ResetCount() {
  // childId and isNull keep their values here, unlike in Remove.
  itemCount = 0;
  RefreshNumber();
}

bool UIPackGrid::IsQuickSlot() const {
  return gameObject().CompareTag(Tags::ShortCut);
}

UIPackItem* UIPackGrid::Icon(const UIPackItem* except) const {
  for (eng::Transform* child : transform().children()) {
    eng::GameObject& object = child->gameObject();
    // An icon already marked for destruction can still be a child, and must not count as the
    // slot's icon.
    if (object.destroyRequested()) continue;
    UIPackItem* icon = object.GetComponent<UIPackItem>();
    if (icon && icon != except) return icon;
  }
  return nullptr;
}

// The number shows over the icon while the slot holds something.
void UIPackGrid::RefreshNumber() {
  if (!text_number) return;
  text_number->setText(std::to_string(itemCount));
  text_number->gameObject().SetActive(itemCount > 0);
  text_number->transform().SetAsLastSibling();
}

}  // namespace wf
