#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace eng {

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
  pressed_ = false;
  inside_ = false;
  if (Graphic* g = targetGraphic()) g->SetTint(colors_.normal);
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  RefreshTint();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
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
  } else if (pressed_ && inside_) {
    g->SetTint(colors_.pressed);
  } else {
    g->SetTint(colors_.normal);
  }
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  inside_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
  pressed_ = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData& /*data*/) {
  inside_ = true;
  RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData& /*data*/) {
  inside_ = false;
  RefreshTint();
}

}  // namespace eng
