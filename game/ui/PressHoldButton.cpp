#include "game/ui/PressHoldButton.h"

namespace wf {

void PressHoldButton::OnPointerDown(const eng::PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  held_ = true;
  if (onPress) onPress();
}

void PressHoldButton::OnPointerUp(const eng::PointerEventData& data) {
  Selectable::OnPointerUp(data);
  Release();
}

void PressHoldButton::OnPointerExit(const eng::PointerEventData& data) {
  Selectable::OnPointerExit(data);
  Release();
}

// A release after the pointer left (or of a press that never started) reports nothing more.
void PressHoldButton::Release() {
  if (!held_) return;
  held_ = false;
  if (onRelease) onRelease();
}

}  // namespace wf
