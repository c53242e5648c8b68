/*
 * Offers a dragged potion stack to the quick slots. AddItem walks packGrids in order and stops at
 * the first slot that takes the item's id, then settles what becomes of the dragged icon.
 */
#include "game/ui/ShortCutController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackItem.h"

namespace wf {

bool ShortCutController::AddItem(UIPackItem& item, int32_t count) {
  for (const eng::Ref<UIPackGrid>& ref : packGrids) {
    UIPackGrid* slot = ref.get();
    if (!slot || !slot->Takes(item.id)) continue;
    // Read before Add, so the choice below rests on the slot as it was before this stack arrived.
    const bool shown = slot->Icon(&item) != nullptr;
    item.tempItemCount = slot->Add(item.id, count);
    if (item.tempItemCount > 0) {
      // The remainder is not offered to later slots: the return below ends the search.
      item.ReBack();
    } else if (shown) {
      item.Absorb();
    } else {
      // It flies from where it was dropped to the slot's centre.
      const eng::Vec3 from = item.transform().position();
      item.MoveInto(*slot);
      item.transform().setPosition(from);
      eng::TweenShortcuts::LocalMove(item.transform(), {0, 0, 0}, UIPackItem::kScaleSeconds)
          ->SetUpdate(true);
      item.EndCarry();
    }
    return true;
  }
  item.ReBack();
  return false;
}

}  // namespace wf
