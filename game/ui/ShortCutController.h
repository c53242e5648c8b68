#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wf {

class UIPackGrid;
class UIPackItem;

// The row of quick slots on the fight screen ("ShortCut"): where a dragged potion stack lands
// when it is dropped on nothing in particular, and the parent of a stack while it is dragged.
class ShortCutController : public eng::Component {
 public:
  static constexpr const char* kObjectName = "ShortCut";

  static ShortCutController* Instance() { return instance_.get(); }

  void Awake() override { instance_ = this; }

  // The first quick slot that is empty or holds the icon's potion (short of 99) takes the
  // stack; a slot already showing the potion keeps its icon, and what does not fit goes back.
  // With no such slot the stack goes back where it came from. True when a slot took it.
  bool AddItem(UIPackItem& item, int32_t count);

  // The quick slots in fill order.
  std::vector<eng::Ref<UIPackGrid>> packGrids;

 private:
  static inline eng::Ref<ShortCutController> instance_;
};

}  // namespace wf
