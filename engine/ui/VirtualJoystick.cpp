/*
 * Turns one pointer's position into a thumb offset and an axis, driven by Update: TryBegin grabs a
 * pointer, Track follows it while it is held and EndTouch lets it go. The touch is carried between
 * frames in touching_, pointer_ and moved_. ReturnHome and ApplyVisibility read touching_ and
 * kind_, so these must be up to date before either runs. Touches cut short by disabling,
 * deactivating or a change of kind end without events.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {
namespace {

// Where Create puts the control: clear of the screen's bottom-left corner.
constexpr Vec2 kDefaultOffset{150, 130};

// Points are fractions of the parent's rectangle with y up, so TopLeft is (0, 1). The default case
// serves MiddleCenter; setAnchor does not call this for None.
Vec2 AnchorPoint(VirtualJoystick::Anchor a) {
  using A = VirtualJoystick::Anchor;
  switch (a) {
    case A::BottomLeft:
      return {0, 0};
    case A::BottomCenter:
      return {0.5f, 0};
    case A::BottomRight:
      return {1, 0};
    case A::MiddleLeft:
      return {0, 0.5f};
    case A::MiddleRight:
      return {1, 0.5f};
    case A::TopLeft:
      return {0, 1};
    case A::TopCenter:
      return {0.5f, 1};
    case A::TopRight:
      return {1, 1};
    default:
      return {0.5f, 0.5f};
  }
}

Image& MakeImage(Transform& parent, const char* name, const char* sprite, float size) {
  GameObject& o = GameObject::Create(name, &parent);
  Image& image = o.AddComponent<Image>(sprite);
  RectTransform::Of(o).Place({0.5f, 0.5f}, {0, 0}, {size, size});
  return image;
}

}  // namespace

VirtualJoystick& VirtualJoystick::Create(Transform& parent, const std::string& name) {
  GameObject& root = GameObject::Create(name, &parent);
  RectTransform::Of(root).Place({0, 0}, kDefaultOffset, {kDefaultSize, kDefaultSize});
  Image& base = MakeImage(root.transform(), "base", kBaseSprite, kDefaultSize);
  Image& thumb = MakeImage(root.transform(), "thumb", kThumbSprite, kDefaultThumbSize);
  // The thumb takes no hits itself, so a touch on it goes to what lies beneath, normally the base.
  thumb.setRaycastTarget(false);
  VirtualJoystick& stick = root.AddComponent<VirtualJoystick>();
  stick.SetImages(&base, &thumb);
  stick.anchor_ = Anchor::BottomLeft;
  stick.anchorOffset_ = kDefaultOffset;
  return stick;
}

RectTransform& VirtualJoystick::Rect() const {
  return RectTransform::Of(gameObject());
}

void VirtualJoystick::Awake() {
  RectTransform& rt = Rect();
  // The position the element was laid out at becomes its home, which ReturnHome restores.
  anchorOffset_ = rt.anchoredPosition();
  if (!base_) {
    if (Transform* t = transform().Find("base")) base_ = t->gameObject().GetComponent<Image>();
  }
  if (!thumb_) {
    if (Transform* t = transform().Find("thumb")) thumb_ = t->gameObject().GetComponent<Image>();
  }
  EventSystem::Instance();
  ApplyVisibility();
}

void VirtualJoystick::SetImages(Image* base, Image* thumb) {
  base_ = base;
  thumb_ = thumb;
  ApplyVisibility();
}

void VirtualJoystick::setKind(Kind kind) {
  // The touch ends before the kind changes, so one begun under the old kind's start rule is not
  // tracked under the new kind.
  if (touching_) EndTouch(false);
  kind_ = kind;
  ReturnHome();
  ApplyVisibility();
}

void VirtualJoystick::setAnchor(Anchor anchor) {
  anchor_ = anchor;
  if (anchor != Anchor::None) {
    Vec2 p = AnchorPoint(anchor);
    Rect().SetAnchors(p, p);
  }
  ReturnHome();
}

void VirtualJoystick::setAnchorOffset(Vec2 offset) {
  anchorOffset_ = offset;
  ReturnHome();
}

void VirtualJoystick::setActivated(bool on) {
  activated_ = on;
  if (!on && touching_) EndTouch(false);
}

void VirtualJoystick::setVisible(bool on) {
  visible_ = on;
  ApplyVisibility();
}

void VirtualJoystick::ApplyVisibility() {
  bool shown = visible_ || (kind_ == Kind::Following && touching_);
  if (Image* b = base_.get()) b->SetEnabled(shown);
  if (Image* t = thumb_.get()) t->SetEnabled(shown);
}

void VirtualJoystick::ReturnHome() {
  // A following stick away at a touch goes back when the touch ends.
  if (touching_ && kind_ == Kind::Following) return;
  Rect().setAnchoredPosition(anchorOffset_);
}

float VirtualJoystick::Radius() const {
  if (Image* b = base_.get()) return b->rectTransform().rect().width * 0.5f;
  return Rect().rect().width * 0.5f;
}

void VirtualJoystick::OnDisable() {
  if (touching_) EndTouch(false);
}

void VirtualJoystick::Update() {
  if (!activated_) return;
  // The scan stops once a pointer has taken the stick, and the code below tracks or releases that
  // pointer in the same frame.
  for (int id = 0; !touching_ && id < Input::kMaxPointers; ++id) {
    const Input::Pointer& p = Input::GetPointer(id);
    if (p.down) TryBegin(id, EventSystem::ToScreenPoint(p.position));
  }
  if (!touching_) return;
  const Input::Pointer& mine = Input::GetPointer(pointer_);
  if (mine.held) {
    Track(EventSystem::ToScreenPoint(mine.position));
  } else {
    EndTouch(true);
  }
}

bool VirtualJoystick::OwnsHit(Vec2 p) const {
  Graphic* hit = UiRaycaster::Raycast(p);
  // Hitting nothing also counts as free, which lets a following stick start on an empty part of
  // the screen.
  return !hit || hit->transform().IsChildOf(transform());
}

bool VirtualJoystick::InArea(Vec2 p) const {
  float half = Canvas::kReferenceWidth * 0.5f;
  switch (area_) {
    case Area::LeftHalf:
      return p.x < half;
    case Area::RightHalf:
      return p.x >= half;
    default:
      return true;
  }
}

bool VirtualJoystick::TryBegin(int pointer, Vec2 p) {
  if (!OwnsHit(p)) return false;
  if (kind_ == Kind::Fixed) {
    RectTransform& area = base_ ? base_->rectTransform() : Rect();
    if (!area.ContainsWorldPoint(p)) return false;
  } else {
    if (!InArea(p)) return false;
    Vec3 here = transform().position();
    transform().setPosition({p.x, p.y, here.z});
  }
  // The state is set before ApplyVisibility so that a hidden following stick appears, and before
  // onTouchStart so that its listeners see the stick as touched.
  touching_ = true;
  pointer_ = pointer;
  moved_ = false;
  ApplyVisibility();
  onTouchStart.Invoke(this);
  return true;
}

void VirtualJoystick::Track(Vec2 p) {
  // Converting to local space takes the control's own scale and rotation out of the offset.
  Vec2 local = transform().InverseTransformPoint({p.x, p.y, 0}).xy();
  Vec2 offset = local - Rect().rect().center();
  float radius = Radius();
  // The division below needs a positive radius; without one the thumb and the axis stay as they
  // were.
  if (radius <= 0) return;
  // At the default size the radius is 65: an offset of (130, 0) is cut to (65, 0) and gives the
  // axis (1, 0). An offset of (3, 4) has length 5, about 0.077 of the radius, which is under the
  // default dead zone of 0.1, so the axis is zero although the thumb has moved.
  if (offset.Length() > radius) offset = offset.Normalized() * radius;
  if (Image* t = thumb_.get()) t->rectTransform().setAnchoredPosition(offset);
  Vec2 raw = offset / radius;
  axis_ = raw.Length() < deadZone_ ? Vec2{} : raw;
  // Inside the dead zone no move event is raised: a stick that slides back in reads 0 without an
  // onMove call.
  if (axis_ == Vec2{}) return;
  if (!moved_) {
    moved_ = true;
    onMoveStart.Invoke(this);
  }
  onMove.Invoke(this, axis_);
}

void VirtualJoystick::EndTouch(bool notify) {
  // This is cleared first because ReturnHome leaves a touched following stick where it is and
  // ApplyVisibility keeps it shown.
  touching_ = false;
  pointer_ = -1;
  axis_ = {};
  if (Image* t = thumb_.get()) t->rectTransform().setAnchoredPosition({0, 0});
  ReturnHome();
  ApplyVisibility();
  // The flag is copied and reset before any listener runs, so listeners find the stick released
  // while onMoveEnd still depends on whether this touch had moved it.
  bool moved = moved_;
  moved_ = false;
  if (!notify) return;
  onTouchUp.Invoke(this);
  if (moved) onMoveEnd.Invoke(this);
}

}  // namespace eng
