/*
 * Makes a health bar under the HUD's holder and moves it each frame to the HUD point that matches
 * the target's world position. The bar hangs under the holder, not under the enemy, so hiding the
 * enemy does not by itself hide the bar.
 */
#include "game/enemies/BarFollow.h"

#include "engine/core/Fault.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/MainCamera.h"

namespace wf {

void BarFollow::Awake() {
  barPrefab = kTemplate;
  eng::GameObject* holder = eng::GameObject::Find(kHolderName);
  if (!holder)
    throw eng::Fault(std::string("no '") + kHolderName + "' on the HUD for a health bar");
  eng::GameObject& copy = eng::Prefabs::Instantiate(barPrefab);
  copy.transform().SetParent(&holder->transform(), false);
  copy.transform().setLocalScale({1, 1, 1});
  copy.transform().setPosition(kParkedPosition);
  bar_ = &copy;
  recTransform = &eng::RectTransform::Of(copy);
  if (eng::Transform* fill = copy.transform().Find(kFillChild))
    mBar = fill->gameObject().GetComponent<eng::Image>();
}

void BarFollow::Update() {
  if (!recTransform || !target) return;
  const eng::Vec3 point = target->transform().position();
  recTransform->transform().setLocalPosition(MainCamera::WorldToUIPoint2(point));
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  const eng::Vec3 screen = camera->WorldToScreenPoint(point);
  const bool onScreen = screen.x >= 0 && screen.x <= eng::Camera::pixelWidth() && screen.y >= 0 &&
                        screen.y <= eng::Camera::pixelHeight();
  // Only the copy is switched, and only on a change; this component keeps running, so the bar
  // returns when the point comes back on screen.
  if (bar_ && bar_->activeSelf() != onScreen) bar_->SetActive(onScreen);
}

void BarFollow::SetBarValue(float hp, float startHp) {
  // Zero full health gives no ratio, so the fill stays as it is. Otherwise 30 of 120 tweens to
  // 0.25.
  if (!mBar || startHp == 0) return;
  eng::TweenShortcuts::FillAmount(*mBar, hp / startHp, kFillSeconds);
}

// Once the references are cleared, Update and SetBarValue return at once and a second call
// destroys nothing.
void BarFollow::DestroyThis() {
  recTransform.reset();
  target.reset();
  barPrefab.clear();
  if (mBar && bar_) eng::World::Instance().Destroy(*bar_);
  mBar.reset();
}

void BarFollow::OnDestroy() {
  DestroyThis();
}

}  // namespace wf
