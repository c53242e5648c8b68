#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace wf {

class UIPackItem;

// One slot of the knapsack: a stack of one potion kind, at most 99, with its icon and a number
// over it (the child "num", kept last among the children so it draws on top). Slot ids below 8
// are the inventory's; the quick slots of the fight screen have ids of 8 and more and carry
// the tag "ShortCut". A slot is empty when it holds no potion.
class UIPackGrid : public eng::Component {
 public:
  static constexpr int32_t kMaxStack = 99;
  static constexpr int32_t kFirstQuickSlot = 8;
  static constexpr const char* kNumberChild = "num";

  // Finds its number text.
  void Awake() override;
  // Restores what the player's knapsack document says the slot held.
  void Start() override { InitGridInfo(); }

  void InitGridInfo();
  // count more of potion id: the stack stops at 99 and what does not fit is returned.
  int32_t Add(int32_t id, int32_t count);
  // Takes one; the last one taken empties the slot and removes its icon.
  void RemoveAt();
  // Empties the slot (its icon stays where it is).
  void Remove();
  void ResetCount();

  bool IsEmpty() const { return itemCount <= 0; }
  // A stack of `drugId` that can take more.
  bool Takes(int32_t drugId) const {
    return IsEmpty() || (childId == drugId && itemCount < kMaxStack);
  }
  bool IsQuickSlot() const;
  // The icon shown on the slot, other than `except`; nullptr when there is none.
  UIPackItem* Icon(const UIPackItem* except = nullptr) const;

  int32_t id = 0;
  int32_t childId = 0;  // the potion held, 0 when empty
  bool isNull = true;
  int32_t itemCount = 0;
  eng::Ref<eng::Text> text_number;

 private:
  void RefreshNumber();
};

}  // namespace wf
