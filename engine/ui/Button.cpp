/*
 * Sends pointer clicks and direct presses through one interactability check.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke(this);
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
  Press();
}

}  // namespace eng
