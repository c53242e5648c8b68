/*
 * Remembers the joystick's resting look and switches between it and the held look as touches start
 * and end. Awake has to come first, since the end of a drag restores the sizes and colour measured
 * there. The listeners live only while the component is enabled.
 */
#include "game/ui/OnJoystickDrag.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"

namespace wf {
namespace {

void SetSquare(const eng::Ref<eng::Image>& image, float size) {
  if (image) eng::RectTransform::Of(image->gameObject()).SetSize({size, size});
}

}  // namespace

void OnJoystickDrag::Awake() {
  // References already set are kept; only the empty ones are looked up, and a picture that is
  // still missing is skipped everywhere below.
  if (!myJoystick) myJoystick = gameObject().GetComponent<eng::VirtualJoystick>();
  if (myJoystick) {
    if (!thumb) thumb = myJoystick->thumb();
    if (!backGround) backGround = myJoystick->background();
  }
  if (backGround) {
    // One side is enough because SetSquare writes it to both, so the base is expected to be
    // square.
    orignalBackGroundSize = eng::RectTransform::Of(backGround->gameObject()).size().x;
    orignalColor = backGround->GetColor();
  }
  if (thumb) orignalThumbSize = eng::RectTransform::Of(thumb->gameObject()).size().y;
}

void OnJoystickDrag::OnEnable() {
  if (!myJoystick) return;
  startListener_ = myJoystick->onTouchStart.AddListener(*this, [this] { OnDragStart(); });
  endListener_ = myJoystick->onTouchUp.AddListener(*this, [this] { OnDragEnd(); });
}

void OnJoystickDrag::OnDisable() {
  if (!myJoystick) return;
  myJoystick->onTouchStart.RemoveListener(startListener_);
  myJoystick->onTouchUp.RemoveListener(endListener_);
}

void OnJoystickDrag::OnDragStart() {
  if (thumb) thumb->SetSpriteName(thumbOnDrag);
  SetSquare(thumb, ThumbSizeOnDrag);
  SetSquare(backGround, BackGroundSizeOnDrag);
  if (backGround) backGround->SetColor(colorOnDrag);
}

void OnJoystickDrag::OnDragEnd() {
  // The picture comes from a field, not from a measurement in Awake, so thumbOnDragEnd has to name
  // the resting picture.
  if (thumb) thumb->SetSpriteName(thumbOnDragEnd);
  SetSquare(thumb, orignalThumbSize);
  SetSquare(backGround, orignalBackGroundSize);
  if (backGround) backGround->SetColor(orignalColor);
}

}  // namespace wf
