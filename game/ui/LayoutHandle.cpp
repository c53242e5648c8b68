/*
 * Turns presses and drags into editor calls; the offset stored at the press serves every later
 * move and the drop.
 */
#include "game/ui/LayoutHandle.h"

#include "engine/ui/PointerEventData.h"
#include "game/ui/LayoutEditor.h"

namespace wf {

void LayoutHandle::OnPointerDown(const eng::PointerEventData& data) {
  if (LayoutEditor* e = editor.get()) {
    e->Select(control);
    // A centre at (100, 50) pressed at (90, 45) stores (10, 5); a finger at (200, 45) then carries
    // it to (210, 50).
    grab_ = e->layout().item(control).centre - data.position;
  }
}

void LayoutHandle::OnBeginDrag(const eng::PointerEventData& data) {
  OnDrag(data);
}

void LayoutHandle::OnDrag(const eng::PointerEventData& data) {
  if (LayoutEditor* e = editor.get()) e->Carry(control, data.position + grab_);
}

void LayoutHandle::OnEndDrag(const eng::PointerEventData& data) {
  if (LayoutEditor* e = editor.get()) e->Drop(control, data.position + grab_);
}

}  // namespace wf
