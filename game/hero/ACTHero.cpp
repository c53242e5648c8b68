#include "game/hero/ACTHero.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/AnimaParams.h"
#include "game/common/GameSetting.h"
#include "game/hero/ACTHeroData.h"
#include "game/hero/ACTHeroSound.h"
#include "game/hero/PlayJoystick.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"
#include "game/level/Map.h"

namespace wf {

void ACTHero::Awake() {
  Actor::Awake();
  casksLayer = eng::Layers::Mask({kCasksLayer});
  heroData = gameObject().GetComponent<ACTHeroData>();
  heroSound = gameObject().GetComponent<ACTHeroSound>();
}

void ACTHero::Start() {
  Actor::Start();
  if (GameManager* level = GameManager::Instance())
    myJoystick = dynamic_cast<PlayJoystick*>(level->myJoystick.component());
}

void ACTHero::Update() {
  Actor::Update();
  GameManager* level = GameManager::Instance();
  if (!level) return;
  if (GameSetting::isGame || level->isCourse) {
    InputStep();
  } else {
    SetRun(false);
  }
}

// Flights, slides and knock-backs move the hero by speed, tweens and pushes that the walk never
// sees: after the frame's animation events and tweens have run, the same right limit holds them.
void ACTHero::LateUpdate() {
  HoldInsideRightLimit();
}

// ---- input ----

void ACTHero::InputStep() {
  if (!canControl) return;
  RequestZoom();
  ReadInput();
  if (std::fabs(axis_h) > kInputDeadZone || std::fabs(axis_v) > kInputDeadZone) {
    OnMove();
    SetRun(true);
  } else {
    SetRun(false);
    if (IsCurrentActorState(ActorAnimaState::Idle)) StopMove();
  }
}

void ACTHero::RequestZoom() {
  MainCamera* camera = MainCamera::Instance();
  if (!camera) return;
  if (IsCurrentActorState(ActorAnimaState::Idle)) {
    camera->SetNearSize(kNearZoomWait);
  } else {
    camera->SetFarSize(kFarZoomWait);
  }
}

void ACTHero::ReadInput() {
  // A stick that is touched at all decides alone; at rest it leaves the keys (and a gamepad's
  // stick, which the engine adds to the keyboard axes) in charge.
  eng::Vec2 stick = myJoystick ? myJoystick->Axis() : eng::Vec2{};
  if (stick.x != 0 || stick.y != 0) {
    axis_h = stick.x;
    axis_v = stick.y;
  } else {
    axis_h = eng::Input::GetAxis("Horizontal");
    axis_v = eng::Input::GetAxis("Vertical");
  }
}

void ACTHero::OnMove() {
  if (axis_h > 0) {
    SetDriction(ActorDriction::Right);
  } else if (axis_h < 0) {
    SetDriction(ActorDriction::Left);
  }
  if (!IsCurrentActorState(ActorAnimaState::Run)) return;
  if (std::fabs(axis_h) <= kInputDeadZone && std::fabs(axis_v) <= kInputDeadZone) return;
  WalkAlongX();
  WalkAlongY();
  PlayFootstep();
}

void ACTHero::WalkAlongX() {
  float step = eng::Time::deltaTime() * moveSpeed.x;
  if (axis_h > joyoffsetSpeed_X) {
    if (!CaskAhead(rightHitPos, {1, 0}, kSideProbeLength)) {
      mTransform->Translate({step, 0, 0});
      StopAtRightLimit();
    }
  } else if (axis_h < -joyoffsetSpeed_X) {
    if (!CaskAhead(leftHitPos, {-1, 0}, kSideProbeLength)) mTransform->Translate({-step, 0, 0});
  }
}

void ACTHero::WalkAlongY() {
  // Both vertical probes start at the upper probe point, so walking down is also stopped by a
  // cask that overlaps the hero's own height band.
  float step = eng::Time::deltaTime() * moveSpeed.y;
  if (axis_v > joyoffsetSpeed_Y) {
    if (!CaskAhead(upHitPos, {0, 1}, kUpDownProbeLength)) mTransform->Translate({0, step, 0});
  } else if (axis_v < -joyoffsetSpeed_Y) {
    if (!CaskAhead(upHitPos, {0, -1}, kUpDownProbeLength)) mTransform->Translate({0, -step, 0});
  }
}

// The camera stops short of the strip's end: the hero walks no further right than the view can
// show it at the camera's right limit (nor beyond the strip).
float ACTHero::RightWalkingLimit() const {
  float limit = std::numeric_limits<float>::max();
  if (Map* map = Map::Instance()) limit = map->StripRight();
  if (MainCamera* camera = MainCamera::Instance()) {
    const float halfView = camera->currentPosRightPointX() - camera->currentPos().x;
    limit = std::min(limit, camera->rightPoint.x + halfView);
  }
  return limit - kHalfWidth;
}

void ACTHero::StopAtRightLimit() {
  const eng::Vec3 pos = mTransform->position();
  const float limit = RightWalkingLimit();
  if (pos.x > limit) mTransform->setPosition({limit, pos.y, pos.z});
}

// A zoom punch narrows the view for a moment: the hero is kept from going further right, never
// pulled back, so the bound is the limit or where he stood at the last frame's end if further.
void ACTHero::HoldInsideRightLimit() {
  const eng::Vec3 pos = mTransform->position();
  const float bound = std::max(RightWalkingLimit(), heldRightX_);
  if (pos.x > bound) mTransform->setPosition({bound, pos.y, pos.z});
  // At the bound a rightward speed (a flight's drift, a slide) would only push him out again.
  if (pos.x >= bound && _rigidbody2D) {
    const eng::Vec2 v = _rigidbody2D->velocity();
    if (v.x > 0) _rigidbody2D->setVelocity({0, v.y});
  }
  heldRightX_ = std::min(pos.x, bound);
}

bool ACTHero::CaskAhead(eng::Vec3 offset, eng::Vec2 direction, float length) const {
  eng::Vec2 origin = (mTransform->position() + offset).xy();
  return eng::Physics2D::Raycast(origin, direction, length, casksLayer).has_value();
}

void ACTHero::PlayFootstep() {
  if (!heroSound || heroSound->steps.empty()) return;
  int pick = eng::Random::Range(0, static_cast<int>(heroSound->steps.size()));
  heroSound->PlaySound(heroSound->steps[pick], false);
}

void ACTHero::SetRun(bool run) {
  if (eng::Animator* a = animator()) a->SetBool(AnimaParams::run, run);
}

// ---- hits, death and revival ----

void ACTHero::OnTakeDamage(eng::GameObject& /*attacker*/, int val) {
  if (heroData) heroData->CostHP(val);
  if (heroSound) heroSound->PlaySound(heroSound->damage, true);
}

void ACTHero::OnTakeBigDamage(eng::GameObject& attacker, int val) {
  Actor::OnTakeBigDamage(attacker, val);
  if (heroData) heroData->CostHP(val);
  if (heroSound) heroSound->PlaySound(heroSound->bigDamage, true);
}

void ACTHero::FlyOnMaxHeight() {
  // Only the death launch, at the top of its first arc.
  if (!isDead || _fallCount != 0) return;
  if (MainCamera* camera = MainCamera::Instance())
    camera->SlowMotion(kSlowMotionSpeed, kSlowMotionSeconds);
}

void ACTHero::GoDead() {
  isDead = true;
  if (eng::Animator* a = animator()) a->SetTrigger(AnimaParams::bigDamage);
  FlyBackword();
  if (GameManager* level = GameManager::Instance()) level->OnHeroDie();
}

void ACTHero::Relive() {
  float x = mTransform->position().x;
  if (MainCamera* camera = MainCamera::Instance()) x = camera->currentPosLeftPointX();
  mTransform->setPosition({x, kReliveY, 0});
  isDead = false;
  GetUp();
  if (heroData) heroData->Relive();
  if (GameManager* level = GameManager::Instance()) {
    if (level->myJoystick) level->myJoystick->SetEnable(true);
  }
}

}  // namespace wf
