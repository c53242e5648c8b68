#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class ToggleGroup;

// An on/off switch: a click flips it and calls the onValueChanged listeners with the new
// state. Its graphic (a check mark) shows only while it is on. In a group, turning one on
// turns the others off, and a click cannot turn the last one off unless the group allows it.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged{"onValueChanged"};

  bool isOn() const { return isOn_; }
  // Calls the listeners when the state changes.
  void setIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);
  void RefreshGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace eng
