/*
 * Sets up the on-screen stick and switches it between a fixed and a following kind.
 * GameSetting::joystickDynamic holds the choice: SetDynamic writes it and SetEnable reads it each
 * time the stick goes on or off. Both first call Resolve, so they do nothing on an object without
 * a stick.
 */
#include "game/hero/PlayJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/common/GameSetting.h"
#include "game/common/MyConfig.h"

namespace wf {

PlayJoystick& PlayJoystick::Create(eng::Transform& parent) {
  eng::VirtualJoystick& stick = eng::VirtualJoystick::Create(parent, kName);
  stick.setAnchor(eng::VirtualJoystick::Anchor::MiddleCenter);
  // Must come before the component is added: Resolve records the offset it finds then, here (-320,
  // -146), as the fixed stick's home.
  stick.setAnchorOffset(kFixedOffset);
  stick.setFollowArea(eng::VirtualJoystick::Area::LeftHalf);
  auto& additions = stick.gameObject().AddComponent<PlayJoystick>();
  additions.SetEnable(stick.activated());
  return additions;
}

void PlayJoystick::Awake() {
  Resolve();
}

bool PlayJoystick::Resolve() {
  // Returning early keeps the first recorded offset, so later moves of the stick cannot replace
  // it.
  if (joystick) return true;
  joystick = gameObject().GetComponent<eng::VirtualJoystick>();
  if (!joystick) return false;
  orignalAnchorOffset = joystick->anchorOffset();
  return true;
}

void PlayJoystick::AnchorAtCentre() {
  if (joystick->anchor() != eng::VirtualJoystick::Anchor::MiddleCenter)
    joystick->setAnchor(eng::VirtualJoystick::Anchor::MiddleCenter);
}

void PlayJoystick::SetDynamic(bool isDynamic) {
  if (!Resolve()) return;
  AnchorAtCentre();
  joystick->setAnchorOffset(orignalAnchorOffset);
  GameSetting::joystickDynamic = isDynamic;
  if (isDynamic) {
    joystick->setKind(eng::VirtualJoystick::Kind::Following);
    joystick->setFollowArea(followArea);
  } else {
    joystick->setKind(eng::VirtualJoystick::Kind::Fixed);
  }
  // The config flag is inverted: a following stick is passed as false, a fixed one as true.
  if (MyConfig* config = MyConfig::Instance()) config->SetJoystick(!isDynamic);
}

void PlayJoystick::SetEnable(bool enable) {
  if (!Resolve()) return;
  AnchorAtCentre();
  joystick->setActivated(enable);
  if (GameSetting::joystickDynamic) {
    joystick->setVisible(false);
    joystick->setKind(eng::VirtualJoystick::Kind::Following);
    joystick->setFollowArea(followArea);
  } else {
    joystick->setVisible(enable);
    joystick->setKind(eng::VirtualJoystick::Kind::Fixed);
    joystick->setAnchorOffset(orignalAnchorOffset);
  }
}

eng::Vec2 PlayJoystick::Axis() const {
  return joystick ? joystick->axis() : eng::Vec2{};
}

}  // namespace wf
