/*
 * Moves a fighter and carries it through hits, flight and landing. A hit must pass the canDamage
 * gate and turns the fighter to the attacker, then by default slides it back with a tween or
 * launches it. FixedUpdate steps the flight through UnGround: a first arc, one bounce, then GetUp
 * or OnDead. Update keeps the fighter inside the strip and sorts its sprite by depth. The flags
 * canDamage, canFly and isFly and the fall count tie these parts together, so the order in which
 * they change matters.
 */
#include "game/actors/Actor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/actors/ActorCamera.h"
#include "game/actors/ActorMap.h"
#include "game/actors/AnimaParams.h"
#include "game/actors/DepthNeighbours.h"
#include "game/actors/MyShadow.h"
#include "game/common/GameFeel.h"
#include "game/common/GameSetting.h"

namespace wf {
namespace {

// The landing window of the flight step.
constexpr float kLandingSpeedSlack = 0.1f;
constexpr float kFloorTolerance = 0.1f;

}  // namespace

Actor::Actor() {
  RegisterAnimationEvents();
}

void Actor::RegisterAnimationEvents() {
  RegisterMethod("SetMove", [this](float dis) { SetMove(dis); });
  RegisterMethod("StopMove", [this] { StopMove(); });
  RegisterMethod("MoveForward", [this](float dis) { MoveForward(dis); });
  RegisterMethod("MoveBackward", [this](float dis) { MoveBackward(dis); });
  RegisterMethod("SetDontDamage", [this] { SetDontDamage(); });
  RegisterMethod("SetCanDamage", [this] { SetCanDamage(); });
}

void Actor::Awake() {
  mTransform = &transform();
  _rigidbody2D = gameObject().GetComponent<eng::Rigidbody2D>();
  _animator = gameObject().GetComponent<eng::Animator>();
  if (eng::Transform* shadow = mTransform->Find("shadow"))
    myshadow = shadow->gameObject().GetComponent<MyShadow>();
  if (eng::Transform* body = mTransform->Find("body"))
    mSpriteRenderer = body->gameObject().GetComponent<eng::SpriteRenderer>();
  // The tint SetEndureTween puts back when its blinking ends.
  if (mSpriteRenderer) myOrignalColor = mSpriteRenderer->GetColor();
}

void Actor::Start() {}

void Actor::OnDestroy() {}

void Actor::Update() {
  // Position first, so the depth order is worked out from the clamped place.
  CheckPos();
  CheckOrder();
  CheckTestKeys();
}

void Actor::FixedUpdate() {
  UnGround();
}

// ---- movement and facing ----

void Actor::SetMove(float dis) {
  _rigidbody2D->setVelocity({Sign(driction) * dis, 0});
}

void Actor::StopMove() {
  _rigidbody2D->setVelocity({0, 0});
}

std::shared_ptr<eng::Tween> Actor::CreateMoveTween(float dis, float duration) {
  // The end point is fixed at the call, so turning round during the slide changes nothing. At
  // local x 3 with a sign of 1, 0.5 forward ends at 3.5 and 0.5 backward at 2.5.
  float target = transform().localPosition().x + Sign(driction) * dis;
  return eng::TweenShortcuts::LocalMoveX(transform(), target, duration);
}

void Actor::MoveForward(float dis) {
  CreateMoveTween(dis, kSlideSeconds);
}

void Actor::MoveBackward(float dis) {
  CreateMoveTween(-dis, kSlideSeconds);
}

void Actor::SetDriction(ActorDriction d) {
  // While this is locked a hit does not turn the fighter, and the knock goes away from the side it
  // already faces.
  if (!canDriction) return;
  driction = d;
  transform().setLocalScale({Sign(d), 1, 1});
}

void Actor::LookAt(eng::Vec3 p) {
  SetDriction(p.x > transform().position().x ? ActorDriction::Right : ActorDriction::Left);
}

void Actor::LookAt(eng::Vec2 p) {
  LookAt(eng::Vec3(p));
}

// ---- per frame ----

void Actor::CheckPos() {
  ActorMap* map = ActorMap::Current();
  if (!map) return;
  eng::Vec3 pos = transform().position();
  if (pos.x <= map->StripLeft()) {
    transform().setPosition({map->StripLeft(), pos.y, 0});
  } else if (pos.x >= map->StripRight()) {
    transform().setPosition({map->StripRight(), pos.y, 0});
  }
  // In flight y includes height, so only a fighter on the ground is held between the upper and
  // lower edges.
  if (flyState != ActorFlyState::Ground) return;
  // Read again: the old value would undo the x clamp above.
  pos = transform().position();
  if (pos.y >= GameSetting::UpPosY) {
    transform().setPosition({pos.x, GameSetting::UpPosY, 0});
  } else if (pos.y <= GameSetting::BottomPosY) {
    transform().setPosition({pos.x, GameSetting::BottomPosY, 0});
  }
}

void Actor::CheckOrder() {
  ActorCamera* camera = ActorCamera::Current();
  if (!camera || !camera->isCameraShot(transform()) || !mSpriteRenderer) return;
  eng::Vec2 here = transform().position().xy();
  Actor* other = DepthNeighbours::First(*this, here, kDepthNeighbourDistance, [&](Actor& near) {
    eng::Vec2 there = near.transform().position().xy();
    return eng::Vec2::Distance(here, there) < kDepthNeighbourDistance && near.mSpriteRenderer;
  });
  if (!other) return;
  float y = other->transform().position().y;
  int order = other->mSpriteRenderer->sortingOrder();
  // The fighter with the lower y stands in front. Beside a neighbour of order 5, this one takes 4
  // if the neighbour is lower and 6 if it is higher; at equal y it keeps its own.
  if (y < here.y) {
    mSpriteRenderer->setSortingOrder(order - 1);
  } else if (y > here.y) {
    mSpriteRenderer->setSortingOrder(order + 1);
  }
}

void Actor::CheckTestKeys() {
  if (!GameSetting::TestKeysOn()) return;
  if (eng::Input::GetKeyDown(SDL_SCANCODE_1)) TakeBigDamage(gameObject(), 0);
  if (eng::Input::GetKeyDown(SDL_SCANCODE_2)) TakeDamage(gameObject(), 0);
}

// ---- flight ----

void Actor::FlyBackword() {
  // Land clears this for the bounce and sets it again at the second landing, so a hit in between
  // cannot relaunch the fighter.
  if (!canFly) return;
  StartFly(kBigHitLaunchSpeed);
  if (_animator) _animator->SetTrigger(AnimaParams::bigDamage);
}

void Actor::StartFly(float speed) {
  // A launch in mid-air keeps the floor height and fall count of the running flight; saving the
  // height anew would make the fighter land in the air.
  if (!isFly) {
    orignalPos = transform().position();
    FlyOnStart();
    SetFallCount(0);
    if (myshadow) myshadow->SetOrignalPos();
    flyState = ActorFlyState::Fly;
    isFly = true;
  }
  _rigidbody2D->setGravityScale(kFlightGravityScale);
  _rigidbody2D->setVelocity({-Sign(driction), speed});
  currentFlySpeed = speed;
}

bool Actor::isOrginHeight() const {
  return transform().position().y - orignalPos.y < kFloorTolerance;
}

// The top of an arc is the first step that no longer rises after one that did: the 0.02 s
// steps move the upward speed in strides of about 0.4, so a narrow window around 0 would be
// stepped over by most arcs.
void Actor::UnGround() {
  if (!isFly) return;
  eng::Vec2 v = _rigidbody2D->velocity();
  const bool wasRising = rising_;
  rising_ = v.y > 0;
  // Landing needs both tests. For a launch at 6 the vertical speed must be down to -5.9 or below.
  // Height alone would already hold at take-off; speed alone could hold above the floor after a
  // juggle in mid-air.
  if (v.y + currentFlySpeed <= kLandingSpeedSlack && isOrginHeight()) {
    Land();
  } else if (wasRising && !rising_) {
    FlyOnMaxHeight();
  } else {
    if (myshadow) myshadow->SetPosOnFly(transform().position().x);
    FlyOnFall();
    flyState = ActorFlyState::Fall;
  }
}

void Actor::Land() {
  _rigidbody2D->setGravityScale(0);
  isFly = false;
  _rigidbody2D->setVelocity({0, 0});
  eng::Vec3 pos = transform().position();
  // A physics step can end below the floor, and the saved height puts the fighter back at its
  // depth: from -1.15 to a floor of -1.
  transform().setPosition({pos.x, orignalPos.y, 0});
  if (myshadow) myshadow->ResetPos();
  if (_fallCount == 0) {
    // The bounce: a new, lower arc from the landing point, proof against hits.
    canFly = false;
    // isFly is already false, so StartFly treats this as a new flight and sets the fall count to
    // 0. The 1 must come after it, or each landing would start another bounce.
    StartFly(kBounceSpeed);
    SetFallCount(1);
    canDamage = false;
  } else if (_fallCount == 1) {
    canFly = true;
    SetFallCount(2);
    if (isDead) {
      OnDead();
    } else {
      GetUp();
    }
    FlyOnEnd();
    flyState = ActorFlyState::Ground;
  }
}

// Keeps the field and the animator's parameter equal, so change the count through here.
void Actor::SetFallCount(int n) {
  _fallCount = n;
  if (_animator) _animator->SetInteger(AnimaParams::fallCount, n);
}

void Actor::GetUp() {
  if (_animator) _animator->ResetTrigger(AnimaParams::bigDamage);
  canControl = true;
  canDamage = true;
  if (_animator) _animator->SetBool(AnimaParams::getUp, true);
}

// ---- hits ----

void Actor::TakeDamage(eng::GameObject& attacker, int val) {
  bool big = false;
  bool landed = ApplyDamage(attacker, val, big);
  LogHit(attacker, val, big, landed);
  if (landed) GameFeel::LandedBlow();
}

bool Actor::ApplyDamage(eng::GameObject& attacker, int val, bool& big) {
  if (!canDamage) return false;
  // Turning comes first: the slide and the launch go away from the side faced, hence away from the
  // attacker.
  LookAt(attacker.transform().position());
  if (IsCurrentActorState(ActorAnimaState::BigDamage)) {
    // A normal hit on a fighter in its first arc juggles it; later in the flight it is lost.
    if (_fallCount != 0) return false;
    big = true;
    // TakeBigDamage would log the blow and give its feedback a second time.
    return ApplyBigDamage(attacker, val);
  }
  OnTakeDamage(attacker, val);
  // An attack or skill goes on through the hit: OnTakeDamage has run, but there is no slide, and
  // canDamage is not cleared here.
  if (!IsCurrentActorState(ActorAnimaState::Skill) && !IsCurrentActorState(ActorAnimaState::Attack))
    PlayDamageTween(kFlinchDistance);
  return true;
}

// One line per blow that reaches a fighter: who hit whom, for how much, whether it knocked up
// and whether the hit gate let it land.
void Actor::LogHit(const eng::GameObject& attacker, int val, bool big, bool landed) const {
  eng::log::Event("hit", {{"attacker", attacker.name()},
                          {"victim", gameObject().name()},
                          {"value", std::to_string(val)},
                          {"big", big ? "1" : "0"},
                          {"landed", landed ? "1" : "0"}});
}

void Actor::TakeBigDamage(eng::GameObject& attacker, int val) {
  const bool landed = ApplyBigDamage(attacker, val);
  LogHit(attacker, val, true, landed);
  if (landed) GameFeel::LandedBlow();
}

bool Actor::ApplyBigDamage(eng::GameObject& attacker, int val) {
  if (!canDamage || !_animator) return false;
  LookAt(attacker.transform().position());
  OnTakeBigDamage(attacker, val);
  return true;
}

void Actor::OnTakeDamage(eng::GameObject& /*attacker*/, int /*val*/) {}

void Actor::OnTakeBigDamage(eng::GameObject& /*attacker*/, int /*val*/) {
  eng::Vec3 pos = transform().position();
  transform().setPosition({pos.x - Sign(driction) * kBigHitPush, pos.y, pos.z});
  FlyBackword();
}

void Actor::OnDead() {
  canDamage = false;
  if (_animator) _animator->SetBool(AnimaParams::getUp, false);
}

void Actor::PlayDamageTween(float dis) {
  if (!_animator) return;
  _animator->SetTrigger(AnimaParams::damage);
  CreateMoveTween(-dis, kSlideSeconds)->OnComplete(*this, [this] { OnSlideComplete(); });
  // Closed until OnSlideComplete, so a second hit cannot start another slide over this one.
  canDamage = false;
}

void Actor::OnSlideComplete() {
  // In the big-hit state the flight owns the velocity and the animator's parameters; StopMove
  // would halt the fighter in the air.
  if (!IsCurrentActorState(ActorAnimaState::BigDamage)) {
    _animator->SetInteger(AnimaParams::atk, 0);
    _animator->SetInteger(AnimaParams::skill, 0);
    _animator->SetBool(AnimaParams::run, false);
    _animator->ResetTrigger(AnimaParams::bigDamage);
    StopMove();
  }
  canDamage = true;
}

void Actor::SetEndureTween(int endureCount) {
  if (!mSpriteRenderer) return;
  // Each loop goes one way, to grey or back, so an odd count such as 3 ends on grey; the callback
  // restores the colour either way.
  eng::TweenShortcuts::ColorTo(*mSpriteRenderer, kEndureGrey, kEndureHalfSeconds)
      ->SetLoops(endureCount, eng::LoopType::Yoyo)
      .OnComplete(*this, [this] {
        isEndure = false;
        if (mSpriteRenderer) mSpriteRenderer->SetColor(myOrignalColor);
      });
  isEndure = true;
}

// ---- animation queries ----

bool Actor::IsCurrentAnimaName(const std::string& name) const {
  return _animator && _animator->IsName(name);
}

bool Actor::IsCurrentAnimaTag(const std::string& tag) const {
  return _animator && _animator->IsTag(tag);
}

bool Actor::IsCurrentActorState(ActorAnimaState state) const {
  std::string tag = AnimaStateTag(state);
  // A state with an empty tag never counts as current.
  return !tag.empty() && IsCurrentAnimaTag(tag);
}

float Actor::GetCurrentAnimaNormaliziedTime() const {
  return _animator ? static_cast<float>(_animator->normalizedTime()) : 0.0f;
}

}  // namespace wf
