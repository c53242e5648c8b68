/*
 * Follows the hero with the main camera, zooms its view, and adds shakes, zoom punches and slow
 * motion. FixedUpdate moves the camera and then clamps it to its range, while Update eases the
 * view size towards the one ZoomTarget picks from isFar. SetNearSize and SetFarSize switch that
 * flag after a wait. The player's sliders scale the effects, and a share of 0 turns one off. The
 * conversions at the end turn world and screen points into places on the HUD canvas.
 */
#include "game/level/MainCamera.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/common/GameFeel.h"
#include "game/common/GameSetting.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"

namespace wf {

void MainCamera::Awake() {
  InitInstance();
  // Taken here as well as when first started, so the views can be asked right after creation.
  mCamera = gameObject().GetComponent<eng::Camera>();
}

void MainCamera::InitInstance() {
  _Instance = this;
  ActorCamera::current.Set(this);
}

void MainCamera::Start() {
  mTransform = &transform();
  mTransform->setPosition({0, 0, kCameraZ});
  mCamera = gameObject().GetComponent<eng::Camera>();
  // The size the camera starts with becomes the far view, which ZoomTarget returns whenever isFar
  // is set.
  if (mCamera) _zoomSize = mCamera->orthographicSize();
  TakeHeroFromRegistry();
}

void MainCamera::OnDestroy() {
  // A slow motion cut short by the end of the scene must not leave the next scene slowed.
  if (slowMotions_ > 0) eng::Time::setTimeScale(1);
}

void MainCamera::TakeHeroFromRegistry() {
  if (CharacterManager* registry = CharacterManager::Instance()) hero = registry->currentHero;
}

// ---- follow ----

void MainCamera::FixedUpdate() {
  if (!mTransform) return;
  // The registry may have had no hero yet when Start asked, so the search is repeated each step
  // until there is one.
  if (!hero) TakeHeroFromRegistry();
  if (hero) Follow();
  ClampToRange();
}

// The hero can move within offsetPosX on both sides without moving the camera, and going back is
// followed only with canBack. Ahead, the target lies beyond the hero: with an offset of 2, a
// camera at 0 and the hero at 3, it aims at 5 but stops once it has reached 1, where the hero is
// no longer more than 2 ahead.
void MainCamera::Follow() {
  float hx = hero->transform().position().x;
  eng::Vec3 pos = mTransform->position();
  bool ahead = hx > pos.x + offsetPosX;
  bool behind = hx < pos.x - offsetPosX;
  if (!ahead && !(canBack && behind)) return;
  eng::Vec3 target{hx + offsetPosX, pos.y, kCameraZ};
  mTransform->setPosition(eng::Lerp(pos, target, eng::Time::deltaTime() * followSpeed));
}

void MainCamera::ClampToRange() {
  float x = mTransform->position().x;
  if (x < leftPoint.x) {
    // The whole point is taken, not only its x, so the end points must hold a height and depth
    // that suit the camera.
    mTransform->setPosition(leftPoint);
  } else if (x > rightPoint.x) {
    mTransform->setPosition(rightPoint);
  }
}

// ---- zoom ----

void MainCamera::SetNearSize(float wait) {
  // Only the time of frames that call this is counted. With a wait of 1 and frames of 0.25 s the
  // fourth call reaches 1, which is not yet past it, and the fifth switches. Switching clears the
  // other timer, so going far again takes its full wait.
  timer_near += eng::Time::deltaTime();
  if (timer_near > wait) {
    isFar = false;
    timer_far = 0;
    sizeSpeed = kSwitchedSizeSpeed;
  }
}

void MainCamera::SetFarSize(float wait) {
  timer_far += eng::Time::deltaTime();
  if (timer_far > wait) {
    isFar = true;
    timer_near = 0;
    sizeSpeed = kSwitchedSizeSpeed;
  }
}

// Sets isFar as well as reading it. Touching the bottom line or either end of the range makes the
// view wide, and it stays wide after the hero has left, until SetNearSize clears the flag.
float MainCamera::ZoomTarget(eng::Vec3 heroPos) {
  if (heroPos.y <= GameSetting::BottomPosY || heroPos.x >= rightPoint.x) isFar = true;
  if (heroPos.x <= leftPoint.x) {
    isFar = true;
    return _zoomSize;
  }
  return isFar ? _zoomSize : kNearSize;
}

void MainCamera::Update() {
  if (!hero || !mCamera) return;
  eng::Vec3 heroPos = hero->transform().position();
  // Asked before the course check, so isFar keeps up with the hero during the course although the
  // size stands still.
  float target = ZoomTarget(heroPos);
  GameManager* level = GameManager::Instance();
  if (level && level->isCourse) return;
  // Zooming while the hero is off screen would pull the view away from it.
  if (currentPosLeftPointX() < heroPos.x && heroPos.x < currentPosRightPointX()) {
    float size = mCamera->orthographicSize();
    // Each frame covers a share of what is left, so the zoom slows as it nears the target: from 6
    // towards 4 with a share of 0.1 gives 5.8, then 5.62.
    mCamera->setOrthographicSize(eng::Lerp(size, target, eng::Time::deltaTime() * sizeSpeed));
  }
}

void MainCamera::AddToSize(float delta) {
  if (mCamera) mCamera->setOrthographicSize(mCamera->orthographicSize() + delta);
}

void MainCamera::ShakeZoom() {
  Punch(kZoomPunch);
}

void MainCamera::ShakeBigZoom() {
  Punch(kBigZoomPunch);
}

// The player's zoom-punch slider sizes the punch; at 0 there is none.
void MainCamera::Punch(float size) {
  const float share = GameFeel::ZoomPunch();
  // A punch asked for while another runs is dropped, not queued.
  if (isShakeZoom || share <= 0) return;
  size *= share;
  GameFeel::Log("punch", {{"size", GameFeel::Number(size)}});
  StartRoutine(ZoomPunch(size));
}

eng::Routine MainCamera::ZoomPunch(float size) {
  // In and out twice; the pairs cancel, so the easing is left where it was.
  isShakeZoom = true;
  // Steps are added to the current size rather than set, because Update may be easing it at the
  // same time. From 5 with a punch of 0.5 the size goes 4.5, 5, 4.5, 5.
  AddToSize(-size);
  co_await eng::WaitSeconds(kPunchStepSeconds);
  AddToSize(size);
  co_await eng::WaitSeconds(kPunchStepSeconds);
  AddToSize(-size);
  co_await eng::WaitSeconds(kPunchStepSeconds);
  AddToSize(size);
  // The size is already back; this wait only keeps the flag up, so the next punch cannot follow at
  // once.
  co_await eng::WaitSeconds(kPunchHoldSeconds);
  isShakeZoom = false;
}

void MainCamera::Shake() {
  // The player's screen-shake slider sets its strength; at 0 there is none.
  const float share = GameFeel::Shake();
  if (share <= 0) return;
  const float strength = kShakeStrength * share;
  GameFeel::Log("shake", {{"strength", GameFeel::Number(strength)}});
  eng::Transform* t = &transform();
  auto shake = std::make_shared<eng::ShakeTween>(
      gameObject(), [t] { return t->position(); }, [t](const eng::Vec3& p) { t->setPosition(p); },
      kShakeSeconds, eng::Vec2{strength, strength}, kShakeVibrato, kShakeRandomness, true);
  // The lambdas above hold a raw pointer to this camera's transform, so the tween must not outlast
  // it; the link ties it to this component.
  shake->SetLink(*this);
  eng::Tweens::Instance().Add(shake);
}

// ---- slow motion ----

void MainCamera::SlowMotion(float speed, float time) {
  // The player's slow-motion slider sets how slow; at 0 time keeps its pace.
  const float share = GameFeel::SlowMotion();
  if (share <= 0) return;
  speed = GameFeel::SlowedScale(speed, share);
  GameFeel::Log("slowmo",
                {{"speed", GameFeel::Number(speed)}, {"seconds", GameFeel::Number(time)}});
  eng::Time::setTimeScale(speed);
  // Above 0 this tells OnDestroy that a return to full pace is still owed; RestoreTimeScale lowers
  // it once the scale is back at 1.
  ++slowMotions_;
  StartRoutine(RestoreTimeScale(time));
}

eng::Routine MainCamera::RestoreTimeScale(float seconds) {
  co_await eng::WaitSeconds(seconds);
  eng::Time::setTimeScale(1);
  --slowMotions_;
}

// ---- views and conversions ----

bool MainCamera::isCameraShot(const eng::Transform& t) const {
  // Only x is tested, so height plays no part, and a point exactly on an edge counts as in shot.
  float x = t.position().x;
  return currentPosLeftPointX() <= x && x <= currentPosRightPointX();
}

eng::Vec2 MainCamera::currentPos() const {
  return transform().position().xy();
}

float MainCamera::currentPosLeftPointX() const {
  // Needs mCamera, which Awake has already taken. The edge is worked out anew on each call, so it
  // moves with both the position and the zoom.
  return mCamera->ScreenToWorldPoint({0, 0, 0}).x;
}

float MainCamera::currentPosRightPointX() const {
  return mCamera->ScreenToWorldPoint({eng::Camera::pixelWidth(), 0, 0}).x;
}

eng::Vec2 MainCamera::currentPosLeftPoint() const {
  return {currentPosLeftPointX(), transform().position().y};
}

eng::Vec2 MainCamera::currentPosRightPoint() const {
  return {currentPosRightPointX(), transform().position().y};
}

float MainCamera::currentPosBottomPointY() const {
  return mCamera->ScreenToWorldPoint({0, 0, 0}).y;
}

// The HUD canvas is a root canvas: its world space is the screen, in view pixels from the
// bottom-left, so a screen point is also a point of the canvas's world.

const eng::Canvas& MainCamera::RequireMainCanvas() {
  MainCamera* camera = Instance();
  if (camera && camera->MainCanvas) return *camera->MainCanvas;
  if (eng::GameObject* object = eng::GameObject::Find(kCanvasName)) {
    if (eng::Canvas* canvas = object->GetComponent<eng::Canvas>()) {
      // Remembered on the camera to spare the search by name next time; without a camera the
      // canvas is still found, but searched for on each call.
      if (camera) camera->MainCanvas = canvas;
      return *canvas;
    }
  }
  throw eng::Fault("no HUD canvas to place floating elements on (object 'Canvas')");
}

// The result is local to the canvas's own rectangle, unlike that of WorldToUIPoint, which is a
// point in the canvas's world; the two are not interchangeable.
eng::Vec2 MainCamera::WorldToUIPoint2(eng::Vec3 worldPos) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) throw eng::Fault("no main camera to project a world point to the HUD");
  eng::Vec3 screen = camera->WorldToScreenPoint(worldPos);
  const eng::Canvas& canvas = RequireMainCanvas();
  eng::Vec2 local;
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      eng::RectTransform::Of(canvas.gameObject()), screen.xy(), local);
  return local;
}

eng::Vec3 MainCamera::WorldToUIPoint(const eng::Canvas& canvas, eng::Vec3 worldPos) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) throw eng::Fault("no main camera to project a world point to the HUD");
  eng::Vec3 screen = camera->WorldToScreenPoint(worldPos);
  return ScreenToUIPoint(canvas, {screen.x, screen.y, 0});
}

eng::Vec3 MainCamera::WorldToUIPoint(eng::Vec3 worldPos) {
  return WorldToUIPoint(RequireMainCanvas(), worldPos);
}

eng::Vec3 MainCamera::ScreenToUIPoint(const eng::Canvas& canvas, eng::Vec3 pos) {
  // Only the depth changes, so that the element lies in the canvas's plane: (300, 200, 10) on a
  // canvas at z 0 becomes (300, 200, 0).
  return {pos.x, pos.y, canvas.transform().localPosition().z};
}

eng::Vec3 MainCamera::ScreenToUIPoint(eng::Vec3 pos) {
  return ScreenToUIPoint(RequireMainCanvas(), pos);
}

}  // namespace wf
