#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/actors/ActorCamera.h"

namespace eng {
class Camera;
class Canvas;
}  // namespace eng

namespace wf {

// Drives the play scene's orthographic camera: it follows the hero along x with a dead zone
// and smoothing, stays between its left and right points, zooms in while the hero stands still
// and out while it acts or reaches an edge, punches the zoom on hits, slows game time for
// dramatic moments, and converts between world, screen and HUD points for floating bars and
// numbers.
class MainCamera : public eng::Component, public ActorCamera {
 public:
  static constexpr float kCameraZ = -10;
  // The near zoom's orthographic size.
  static constexpr float kNearSize = 1.9f;
  // The easing rate once the hero's activity has switched the zoom.
  static constexpr float kSwitchedSizeSpeed = 2;
  static constexpr float kZoomPunch = 0.05f;
  static constexpr float kBigZoomPunch = 0.1f;
  static constexpr float kPunchStepSeconds = 0.08f;
  static constexpr float kPunchHoldSeconds = 0.3f;
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kShakeStrength = 0.2f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90;
  // The HUD canvas taken when the scene sets none.
  static constexpr const char* kCanvasName = "Canvas";

  static MainCamera* Instance() { return _Instance.get(); }

  void Awake() override;
  void Start() override;
  // The follow, once per physics step.
  void FixedUpdate() override;
  // The zoom easing, once per frame.
  void Update() override;
  void OnDestroy() override;

  void InitInstance();

  // Zoom timers, called by the hero every frame: standing still (near) or acting (far) must
  // last more than `wait` seconds before the zoom target switches.
  void SetNearSize(float wait);
  void SetFarSize(float wait);
  // A short zoom punch, ignored while one runs.
  void ShakeZoom();
  void ShakeBigZoom();
  void Shake();
  // Game time runs at `speed` for `time` seconds of game time.
  void SlowMotion(float speed, float time);

  // Whether t's x lies within the view, both edges included.
  bool isCameraShot(const eng::Transform& t) const override;
  eng::Vec2 currentPos() const;
  float currentPosLeftPointX() const;
  float currentPosRightPointX() const;
  eng::Vec2 currentPosLeftPoint() const;
  eng::Vec2 currentPosRightPoint() const;
  float currentPosBottomPointY() const;

  // A world point as a local point of the HUD canvas's rectangle.
  static eng::Vec2 WorldToUIPoint2(eng::Vec3 worldPos);
  // A world point through the screen into the canvas's plane; z from the canvas.
  static eng::Vec3 WorldToUIPoint(const eng::Canvas& canvas, eng::Vec3 worldPos);
  static eng::Vec3 WorldToUIPoint(eng::Vec3 worldPos);
  static eng::Vec3 ScreenToUIPoint(const eng::Canvas& canvas, eng::Vec3 pos);
  static eng::Vec3 ScreenToUIPoint(eng::Vec3 pos);

  float offsetPosX = 1.0f;
  float followSpeed = 3.0f;
  eng::ObjectRef hero;
  eng::Transform* mTransform = nullptr;  // this object's own transform
  bool canBack = true;
  eng::Vec3 leftPoint{0, 0, kCameraZ};
  eng::Vec3 rightPoint{17, 0, kCameraZ};
  eng::Ref<eng::Canvas> MainCanvas;
  eng::Ref<eng::Camera> mCamera;
  float _zoomSize = 0;
  bool isFar = true;
  float timer_near = 0;
  float timer_far = 0;
  float sizeSpeed = 5.0f;
  bool isShakeZoom = false;

 private:
  void TakeHeroFromRegistry();
  void Follow();
  void ClampToRange();
  float ZoomTarget(eng::Vec3 heroPos);
  void AddToSize(float delta);
  void Punch(float size);
  eng::Routine ZoomPunch(float size);
  eng::Routine RestoreTimeScale(float seconds);
  static const eng::Canvas& RequireMainCanvas();

  static inline eng::Ref<MainCamera> _Instance;
  int slowMotions_ = 0;  // slow motions still running
};

}  // namespace wf
