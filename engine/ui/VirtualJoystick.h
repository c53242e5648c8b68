#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Image;
class RectTransform;
class Transform;

// The on-screen stick: a base and a thumb image on a UI element (the control). A touch that
// starts on it (fixed kind) or anywhere in its area of the screen (following kind, which
// moves to where the touch starts) drags the thumb within the base's radius; the axes are the
// thumb's offset over the radius, each in -1 .. 1, and 0 inside the dead zone. Releasing
// centres the thumb, zeroes the axes and, when the stick had moved, raises onMoveEnd once.
//
// A touch that starts on another widget is left to that widget. The stick belongs to the one
// pointer (finger) that grabbed it until that pointer lifts: other fingers tapping buttons
// meanwhile never move or release it. The control reads the pointers in its Update, so it
// works while the time scale is 0.
//
// Anchoring places the control at a point of its parent's rectangle (the parent should span
// the screen) with the anchor offset as its anchored position. A hidden control still works;
// a hidden following control shows itself while touched.
class VirtualJoystick : public Component {
 public:
  enum class Kind { Fixed, Following };
  // Where a following stick may start.
  enum class Area { FullScreen, LeftHalf, RightHalf };
  enum class Anchor {
    None,  // the anchors are left as they are
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,  // the screen centre
    MiddleRight,
    TopLeft,
    TopCenter,
    TopRight,
  };

  static constexpr float kDefaultSize = 130;
  static constexpr float kDefaultThumbSize = 64;
  static constexpr const char* kBaseSprite = "Sprites/UI/joystick_base";
  static constexpr const char* kThumbSprite = "Sprites/UI/joystick_thumb";

  UiEvent<> onTouchStart{"onTouchStart"};
  UiEvent<> onMoveStart{"onMoveStart"};
  UiEvent<Vec2> onMove{"onMove"};
  UiEvent<> onMoveEnd{"onMoveEnd"};
  UiEvent<> onTouchUp{"onTouchUp"};

  // A control with children "base" and "thumb" showing the standard sprites, anchored at
  // the bottom-left of the parent.
  static VirtualJoystick& Create(Transform& parent, const std::string& name = "Joystick");

  Image* background() const { return base_.get(); }
  Image* thumb() const { return thumb_.get(); }
  // The images it moves and shows; by default the children named "base" and "thumb". The
  // thumb is anchored at the control's centre.
  void SetImages(Image* base, Image* thumb);

  Vec2 axis() const { return axis_; }
  float axisX() const { return axis_.x; }
  float axisY() const { return axis_.y; }
  // Offsets shorter than this fraction of the radius read as 0.
  float deadZone() const { return deadZone_; }
  void setDeadZone(float d) { deadZone_ = Clamp01(d); }

  Kind kind() const { return kind_; }
  void setKind(Kind kind);
  Area followArea() const { return area_; }
  void setFollowArea(Area area) { area_ = area; }
  Anchor anchor() const { return anchor_; }
  void setAnchor(Anchor anchor);
  Vec2 anchorOffset() const { return anchorOffset_; }
  void setAnchorOffset(Vec2 offset);

  // Off: touches are ignored and the axes read 0.
  bool activated() const { return activated_; }
  void setActivated(bool on);
  bool visible() const { return visible_; }
  void setVisible(bool on);
  bool isTouched() const { return touching_; }
  // The pointer holding the stick; -1 while untouched.
  int touchPointer() const { return touching_ ? pointer_ : -1; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  RectTransform& Rect() const;
  bool TryBegin(int pointer, Vec2 screenPoint);
  bool OwnsHit(Vec2 screenPoint) const;
  bool InArea(Vec2 screenPoint) const;
  void Track(Vec2 screenPoint);
  void EndTouch(bool notify);
  void ReturnHome();
  void ApplyVisibility();
  float Radius() const;

  Ref<Image> base_;
  Ref<Image> thumb_;
  Vec2 axis_;
  float deadZone_ = 0.1f;
  Kind kind_ = Kind::Fixed;
  Area area_ = Area::LeftHalf;
  Anchor anchor_ = Anchor::None;
  Vec2 anchorOffset_;
  bool activated_ = true;
  bool visible_ = true;
  bool touching_ = false;
  int pointer_ = -1;
  bool moved_ = false;
};

}  // namespace eng
