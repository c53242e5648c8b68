/*
 * State changes funnel through Set, which updates the flag and the graphic first, then the group,
 * then the listeners, so the toggles a group turns off call their listeners before this one does.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::Awake() {
  Selectable::Awake();
  RefreshGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_ = graphic;
  RefreshGraphic();
}

// The old group is left first, so a toggle belongs to one group at most; joining while on turns
// the new group's other members off.
void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::setIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  // Setting the current state again stops here, so neither the group nor the listeners hear of it.
  if (on == isOn_) return;
  isOn_ = on;
  RefreshGraphic();
  if (on) {
    if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(*this);
  }
  if (notify) onValueChanged.Invoke(this, on);
}

void Toggle::RefreshGraphic() {
  if (Graphic* g = graphic_.get()) {
    Color tint = g->tint();
    tint.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(tint);
  }
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff()) return;
  setIsOn(!isOn_);
}

}  // namespace eng
