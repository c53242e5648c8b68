/*
 * Keeps a value inside a range and shows it through the anchors of the fill and handle rectangles.
 * New values, from code or pointer, pass through Set, which cleans, stores, redraws and then
 * notifies. A press or drag becomes a fraction of the area's length first, and reversed directions
 * flip that fraction both when reading the pointer and when placing the rectangles.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace eng {

bool Slider::Vertical() const {
  return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
}

bool Slider::Reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// NaN and infinities become min_. The bounds are sorted before clamping, so a range given as 10 to
// 0 works too.
float Slider::Clean(float v) const {
  if (!std::isfinite(v)) v = min_;
  float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = std::fmin(std::fmax(v, lo), hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::setValue(float v) {
  Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  float clean = Clean(v);
  bool changed = clean != value_;
  value_ = clean;
  UpdateVisuals();
  // Runs last, so a listener reading value() gets the new value, and one that sets the same value
  // again raises no further event.
  if (changed && notify) onValueChanged.Invoke(this, value_);
}

void Slider::setRange(float min, float max) {
  min_ = std::isfinite(min) ? min : 0;
  max_ = std::isfinite(max) ? max : 1;
  // Fits the old value to the new range: 5 in a new range of 0 to 3 becomes 3, and listeners hear
  // of it.
  Set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  float span = max_ - min_;
  // An empty range gives 0 instead of a division by zero.
  return span == 0 ? 0 : (value_ - min_) / span;
}

void Slider::setNormalizedValue(float n) {
  setValue(min_ + (max_ - min_) * Clamp01(n));
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::setFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  // With n at 0.25 the fill spans 0 to 0.25 and the handle sits at 0.25; reversed, the fill spans
  // 0.75 to 1 and the handle sits at 0.75.
  float from = Reversed() ? 1 - n : 0;
  float to = Reversed() ? 1 : n;
  float at = Reversed() ? 1 - n : n;
  if (RectTransform* f = fill_.get()) {
    if (Vertical()) {
      f->SetAnchors({0, from}, {1, to});
    } else {
      f->SetAnchors({from, 0}, {to, 1});
    }
  }
  if (RectTransform* h = handle_.get()) {
    if (Vertical()) {
      h->SetAnchors({0, at}, {1, at});
    } else {
      h->SetAnchors({at, 0}, {at, 1});
    }
  }
}

void Slider::FollowPointer(Vec2 screenPoint) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handle_.get()) area = h->parentRect();
  if (!area) {
    if (RectTransform* f = fill_.get()) area = f->parentRect();
  }
  if (!area) area = &RectTransform::Of(gameObject());
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, local)) return;
  RectTransform::Rect r = area->rect();
  float length = Vertical() ? r.height : r.width;
  if (length <= 0) return;
  // A local x of 30 in a rectangle starting at -50 and 200 wide gives 0.4. Points beyond the ends
  // are clamped by setNormalizedValue.
  float n = Vertical() ? (local.y - r.y) / length : (local.x - r.x) / length;
  setNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  // The base handler ignores the press on an unusable widget but does not report that, so the
  // check is repeated here.
  if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace eng
