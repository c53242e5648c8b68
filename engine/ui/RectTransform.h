#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Units are canvas pixels (the 854 x 480 view), y up. The element's Transform holds the truth
// about where it is: its local position is the pivot's place relative to the parent's pivot,
// its local scale scales the rectangle and its z rotation turns it. The anchors (fractions of
// the parent's rectangle), the size delta and the anchored position are read and written
// through that local position, so tweens and code that move the Transform and code that sets
// anchored positions agree. Changing a rectangle's size, anchors or pivot keeps the anchored
// positions of its children, so anchored children follow their anchors.
//
// Under a root Canvas, world positions are screen points: view pixels from the bottom-left.
class RectTransform : public Component {
 public:
  // A rectangle in the element's own space: (x, y) is its bottom-left corner relative to the
  // pivot.
  struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  };

  // The RectTransform of an object, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setSizeDelta(Vec2 v);

  // The pivot's offset from the anchor reference point (the anchors' point, or for stretched
  // anchors the point between them at the pivot's fractions).
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // The lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);

  // Sets the size by changing the size delta for the current anchors.
  void SetSize(Vec2 size);
  // Convenience for the common case: fixed anchors at one point, a size and a place.
  void Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  // Stretches over the whole parent, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // The parent's RectTransform (nullptr at the root of a UI tree).
  RectTransform* parentRect() const;

  // Corners in world space (screen points under a root canvas): bottom-left, top-left,
  // top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  // The bounding box of the world corners in view pixels (origin top-left, y down).
  ViewRect GetWorldRect() const;
  // Whether a world point (a screen point under a root canvas) lies inside the rectangle,
  // rotation and scale included. A rectangle scaled to zero contains nothing.
  bool ContainsWorldPoint(Vec2 world) const;
  // Whether the element's world scale is zero along x or y (a hidden page).
  bool IsCollapsed() const;

 private:
  Vec2 AnchorReference() const;
  // Applies a change of own shape while keeping the anchored positions of this element and
  // of every descendant.
  void Reshape(const std::function<void()>& change);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace eng
