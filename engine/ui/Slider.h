#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A value between a minimum and a maximum set by pressing or dragging along the widget. The
// fill rectangle is stretched from the start to the value and the handle is anchored at it;
// the pointer is read in the handle's parent rectangle (else the fill's, else the slider's).
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UiEvent<float> onValueChanged{"onValueChanged"};

  float value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); listeners hear of changes.
  void setValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);
  float normalizedValue() const;
  void setNormalizedValue(float n);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);

  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* handle);

  void Awake() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnInitializePotentialDrag(const PointerEventData& /*data*/) override {}

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vec2 screenPoint);
  bool Vertical() const;
  bool Reversed() const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace eng
