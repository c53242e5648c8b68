#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A pressable widget: a press and release over it, while it is interactable and enabled,
// calls the onClick listeners.
class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick{"onClick"};

  // Calls the listeners as a click would (when usable).
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace eng
