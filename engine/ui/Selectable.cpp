/*
 * Turns pointer events and state changes into one tint on the target graphic. The pointer handlers
 * set or clear the pointer's bit in two masks, pressed_ and inside_. RefreshTint then picks the
 * colour: disabled comes first, then pressed, which needs one pointer in both masks, else normal.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace eng {
namespace {

// An id outside 0 to 31 gives an empty mask, so that pointer never counts as pressing and the
// shift stays in range. Pointer 2 gives binary 100.
unsigned Bit(const PointerEventData& data) {
  return data.pointerId >= 0 && data.pointerId < 32 ? 1u << data.pointerId : 0u;
}

}  // namespace

Graphic* Selectable::targetGraphic() {
  // The widget may be added before its graphic: look when first needed.
  if (!targetGraphic_ && !targetChosen_) targetGraphic_ = gameObject().GetComponent<Graphic>();
  return targetGraphic_.get();
}

void Selectable::Awake() {
  RefreshTint();
}

void Selectable::OnEnable() {
  RefreshTint();
}

void Selectable::OnDisable() {
  pressed_ = 0;
  inside_ = 0;
  // Set directly, since RefreshTint would pick the disabled colour for a widget that is not
  // interactable.
  if (Graphic* g = targetGraphic()) g->SetTint(colors_.normal);
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  // A press held while the widget is switched off does not come back when it is switched on again.
  if (!on) pressed_ = 0;
  RefreshTint();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
  // White is neutral for a multiplying tint, so the old graphic shows its own colour again.
  if (Graphic* old = targetGraphic_.get()) old->SetTint(Color::White());
  targetGraphic_ = graphic;
  targetChosen_ = true;
  RefreshTint();
}

void Selectable::setColors(const ColorBlock& colors) {
  colors_ = colors;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (!interactable_) {
    g->SetTint(colors_.disabled);
  } else if (isPressed()) {
    g->SetTint(colors_.pressed);
  } else {
    g->SetTint(colors_.normal);
  }
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (!IsInteractable()) return;
  pressed_ |= Bit(data);
  // A press counts as over the widget even when no enter event came before it.
  inside_ |= Bit(data);
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  pressed_ &= ~Bit(data);
  RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData& data) {
  inside_ |= Bit(data);
  RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData& data) {
  inside_ &= ~Bit(data);
  RefreshTint();
}

}  // namespace eng
