#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastFilter.h"

namespace eng {
class Image;
class Transform;
}  // namespace eng

namespace wf {

class UIPackGrid;
struct DrugInfo;

// The icon of a potion stack in a slot. A tap drinks one potion; holding it for five rendered
// frames lifts it (it grows), and moving the pointer then drags the whole stack out of the
// knapsack, which slides away so the quick slots of the fight screen show. The drop puts the
// stack in a quick slot, merges it with the same potion there, trades places with another
// potion, or sends it back where it came from. The game stands still from the press to the
// release.
class UIPackItem : public eng::Component,
                   public eng::PointerDownHandler,
                   public eng::PointerUpHandler,
                   public eng::PointerExitHandler,
                   public eng::BeginDragHandler,
                   public eng::DragHandler,
                   public eng::EndDragHandler,
                   public eng::RaycastFilter {
 public:
  // Copies of the icon's template are named and tagged so.
  static constexpr const char* kCloneName = "packItem(Clone)";
  static constexpr int32_t kDragFrames = 5;
  static constexpr float kScaleSeconds = 0.5f;

  void Awake() override;
  void Start() override;
  // Counts the frames of a press.
  void Update() override;

  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;
  void OnPointerExit(const eng::PointerEventData& data) override;
  void OnBeginDrag(const eng::PointerEventData& data) override;
  void OnDrag(const eng::PointerEventData& data) override;
  void OnEndDrag(const eng::PointerEventData& data) override;
  // False while the icon is dragged, so the drop finds what lies under it.
  bool IsRaycastLocationValid(eng::Vec2 /*screenPoint*/) const override {
    return isRaycastLocationValid;
  }

  // Shows a potion kind: its picture (the sprite named by its id) and what it restores.
  void SetItemInfo(const DrugInfo& info);
  // The carried stack goes back into the slot it came from.
  void ReBack();
  // Whether the icon carries a dragged stack that no slot holds now.
  bool carrying() const { return carrying_; }
  // The scale of an icon resting in that slot: smaller in a quick slot.
  float ScaleIn(const UIPackGrid* slot) const;
  // Grows or shrinks the icon to `scale` over kScaleSeconds on unscaled time (the one scale
  // tween of the icon: a new one replaces it).
  void ScaleTo(float scale);
  // Puts the icon first among a slot's children, at its centre.
  void MoveInto(UIPackGrid& slot);
  // A slot holds the carried stack now.
  void EndCarry();
  // The carried stack joined a slot that shows the potion already: this icon goes.
  void Absorb();

  int32_t id = 0;
  eng::Ref<eng::Image> spriteImage;
  std::string type;
  int32_t value = 0;
  bool isCountPress = false;
  int32_t timerCount = 0;
  bool canDrag = false;
  bool isDraged = false;
  float originalScale = 1;
  float scaleWhenDrag = 1.5f;
  float scaleWhenShortCut = 0.5f;
  bool isRaycastLocationValid = true;
  eng::ObjectRef oldParent;  // the slot the icon came from
  int32_t tempItemCount = 0;

 private:
  UIPackGrid* ParentSlot() const;
  void Drink(UIPackGrid& slot);
  void Drop(eng::GameObject* under);
  void DropOnSlot(UIPackGrid& slot);
  void DropOnIcon(UIPackItem& other);
  void Trade(UIPackItem& other);
  void AutoAddToShortCut();

  eng::TweenPtr tweenScale;
  bool carrying_ = false;
};

}  // namespace wf
