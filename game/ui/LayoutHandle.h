#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/common/HudControls.h"

namespace wf {

class LayoutEditor;

// A control's stand-in on the touch-layout editor: a press chooses it, a drag carries it under
// the finger, and letting go hands the drop point to the editor, which settles it clear.
class LayoutHandle : public eng::Component,
                     public eng::PointerDownHandler,
                     public eng::BeginDragHandler,
                     public eng::DragHandler,
                     public eng::EndDragHandler {
 public:
  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnBeginDrag(const eng::PointerEventData& data) override;
  void OnDrag(const eng::PointerEventData& data) override;
  void OnEndDrag(const eng::PointerEventData& data) override;

  HudControl control = HudControl::Attack;
  eng::Ref<LayoutEditor> editor;

 private:
  eng::Vec2 grab_;  // from the finger to the control's centre, so it does not jump
};

}  // namespace wf
