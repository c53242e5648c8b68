#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/Actor.h"
#include "game/common/GameLayers.h"
#include "game/level/LevelHero.h"

namespace wf {

class ACTHeroData;
class ACTHeroSound;
class PlayJoystick;

// The hero's actor, driven by the player: the on-screen joystick (or the keyboard's axes, which
// carry a gamepad's stick too) turns and walks it inside the level strip, a cask in the way
// stops it, every walking frame plays a footstep, its activity asks the camera to zoom, its
// hits are paid through the vital stats, and it dies and comes back on the revive.
class ACTHero : public Actor, public LevelHero {
 public:
  // The camera zooms in after the hero stands this long, out after it acts this long.
  static constexpr float kNearZoomWait = 1.0f;
  static constexpr float kFarZoomWait = 0.5f;
  // Below this, input is a resting stick.
  static constexpr float kInputDeadZone = 0.1f;
  // Lengths of the cask probes.
  static constexpr float kSideProbeLength = 0.1f;
  static constexpr float kUpDownProbeLength = 0.3f;
  // The revive puts the hero at the camera's left edge at this floor depth.
  static constexpr float kReliveY = -1.45f;
  static constexpr float kSlowMotionSpeed = 0.2f;
  // Half the hero's body width: the walking limit keeps all of it in view.
  static constexpr float kHalfWidth = 0.3f;
  static constexpr float kSlowMotionSeconds = 0.2f;
  static constexpr const char* kCasksLayer = GameLayers::kCasksLayer;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Called by the vital stats when HP reaches 0: the death launch, and the level controller
  // hears of it.
  void GoDead();
  // Called by the level controller's revive: back at the view's left edge with full stats.
  void Relive() override;

  eng::Animator* animator() const { return AnimatorOf(); }
  eng::Rigidbody2D* rigidbody() const { return Body(); }

  float axis_h = 0;
  float axis_v = 0;
  float joyoffsetSpeed_X = 0.2f;
  float joyoffsetSpeed_Y = 0.2f;
  eng::Vec3 rightHitPos{0.5f, 0.15f, 0};
  eng::Vec3 leftHitPos{-0.5f, 0.15f, 0};
  eng::Vec3 upHitPos{0, 0.28f, 0};
  eng::Ref<PlayJoystick> myJoystick;
  unsigned casksLayer = 0;
  eng::Ref<ACTHeroData> heroData;
  eng::Ref<ACTHeroSound> heroSound;

 protected:
  void OnTakeDamage(eng::GameObject& attacker, int val) override;
  void OnTakeBigDamage(eng::GameObject& attacker, int val) override;
  void FlyOnMaxHeight() override;

 private:
  void InputStep();
  void RequestZoom();
  void ReadInput();
  void OnMove();
  void WalkAlongX();
  void WalkAlongY();
  // The right end of the hero's walk: the smaller of the strip's end and the view's right edge
  // at the camera's right limit, less half the hero's width.
  float RightWalkingLimit() const;
  void StopAtRightLimit();
  // After every frame's moves (flights, slides, knock-backs): the same limit, and no rightward
  // speed at it.
  void HoldInsideRightLimit();
  // Whether a ray from the hero's position + offset hits a cask within length.
  bool CaskAhead(eng::Vec3 offset, eng::Vec2 direction, float length) const;
  void PlayFootstep();
  void SetRun(bool run);

  // Where the last frame left the hero along x, once held inside the right limit.
  float heldRightX_ = std::numeric_limits<float>::lowest();
};

}  // namespace wf
