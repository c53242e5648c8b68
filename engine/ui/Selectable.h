#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

// The base of widgets the player presses (buttons, toggles, sliders): whether it can be
// used, and the tint of its target graphic for each state. The tint multiplies the graphic's
// own colour, so code and tweens keep control of that colour. Each pointer presses it on its own.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // The graphic tinted by state; by default the Graphic on the same object.
  Graphic* targetGraphic();
  void setTargetGraphic(Graphic* graphic);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& colors);

  // Usable now: interactable and enabled on an active object.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  // Held down by a pointer that is over it.
  bool isPressed() const { return (pressed_ & inside_) != 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void RefreshTint();

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool targetChosen_ = false;  // set explicitly: no looking for a default
  ColorBlock colors_;
  // One bit per pointer (engine/input/Input.h): which pointers hold it down and which are over
  // it, so a second finger passing over never releases the first one's press.
  unsigned pressed_ = 0;
  unsigned inside_ = 0;
};

}  // namespace eng
