#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/ActorEnums.h"

namespace eng {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class Tween;
}  // namespace eng

namespace wf {

class MyShadow;

// The common base of every fighter, hero and enemies alike: facing, short scripted slides, the
// clamp into the level strip and ground band, the depth order against a neighbour, the
// knock-back flight with its one bounce and the get-up, and the reactions to normal and big
// hits. The hero's and enemies' own decisions build on it through the hooks below.
//
// The world is a side view: x runs along the strip, y is both the depth on the floor and the
// height during a flight. There is no physical floor: a standing fighter's body has gravity off,
// and a flight's floor is the y at which it began.
//
// The fighter's object carries a Rigidbody2D and an Animator; its child "body" has the sprite
// renderer whose sorting order is the fighter's depth, its child "shadow" a MyShadow.
class Actor : public eng::Component {
 public:
  Actor();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Clamp, depth order and test keys; derived fighters call this first.
  void Update() override;
  // The flight step; derived fighters that override it call this.
  void FixedUpdate() override;

  // Movement and facing. SetMove, MoveForward and MoveBackward are also methods by name for
  // the animation clips' lunges and slides.
  void SetMove(float dis);
  void StopMove();
  // Slides the local x by driction x dis over duration seconds (negative dis: backwards).
  std::shared_ptr<eng::Tween> CreateMoveTween(float dis, float duration);
  void MoveForward(float dis);
  void MoveBackward(float dis);
  void SetDriction(ActorDriction d);
  void LookAt(eng::Vec3 p);
  void LookAt(eng::Vec2 p);

  // Hits. Only the hit gate (canDamage) refuses them. Each one is logged as a "hit" event.
  void TakeDamage(eng::GameObject& attacker, int val);
  void TakeBigDamage(eng::GameObject& attacker, int val);
  // Blinks the body grey for endureCount halves of 0.2 s, then restores the creation colour.
  void SetEndureTween(int endureCount);
  void SetDontDamage() { canDamage = false; }
  void SetCanDamage() { canDamage = true; }

  // About the current state of animation layer 0 (not the one a transition leads to).
  bool IsCurrentAnimaName(const std::string& name) const;
  bool IsCurrentAnimaTag(const std::string& tag) const;
  bool IsCurrentActorState(ActorAnimaState state) const;
  float GetCurrentAnimaNormaliziedTime() const;

  // Read access for the hero's and enemies' code and for tests.
  bool CanDamage() const { return canDamage; }
  bool IsFlying() const { return isFly; }
  int FallCount() const { return _fallCount; }
  bool CanFly() const { return canFly; }
  float CurrentFlySpeed() const { return currentFlySpeed; }
  eng::Vec3 FlightFloor() const { return orignalPos; }
  eng::Rigidbody2D* Body() const { return _rigidbody2D.get(); }
  eng::Animator* AnimatorOf() const { return _animator.get(); }
  MyShadow* Shadow() const { return myshadow.get(); }

  eng::Ref<eng::SpriteRenderer> mSpriteRenderer;
  ActorDriction driction = ActorDriction::Right;
  ActorFlyState flyState = ActorFlyState::Ground;
  eng::Vec2 moveSpeed{4, 2};
  bool isDead = false;
  bool canControl = true;
  bool canDriction = true;
  bool isEndure = false;
  bool isInvicible = false;

  static constexpr float kBigHitLaunchSpeed = 8;
  static constexpr float kBounceSpeed = 4;
  static constexpr float kFlightGravityScale = 2;
  static constexpr float kBigHitPush = 0.2f;
  static constexpr float kFlinchDistance = 0.1f;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kEndureHalfSeconds = 0.2f;
  static constexpr eng::Color kEndureGrey{0.5f, 0.5f, 0.5f, 1};
  static constexpr float kDepthNeighbourDistance = 1.0f;

 protected:
  // What a hit costs; nothing in the base.
  virtual void OnTakeDamage(eng::GameObject& attacker, int val);
  // The knock-back: pushed back 0.2 and launched at 8.
  virtual void OnTakeBigDamage(eng::GameObject& attacker, int val);
  virtual void FlyOnStart() {}
  virtual void FlyOnMaxHeight() {}
  virtual void FlyOnFall() {}
  virtual void FlyOnEnd() {}
  // Closes the hit gate and takes back "getUp".
  virtual void OnDead();

  // Launches at 8 with the trigger "bigDamage", unless flight is locked (the bounce).
  void FlyBackword();
  // Control and the hit gate back; "getUp" true.
  void GetUp();
  // The flinch: trigger "damage", a slide of dis backwards, immune until it completes.
  void PlayDamageTween(float dis);

  eng::Transform* mTransform = nullptr;  // this object's own transform
  eng::Ref<eng::Rigidbody2D> _rigidbody2D;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<MyShadow> myshadow;
  eng::Vec3 orignalPos;
  int _fallCount = 0;
  bool canDamage = true;
  eng::Color myOrignalColor;
  bool canFly = true;
  float currentFlySpeed = 0;
  bool isFly = false;

 private:
  bool rising_ = false;  // the last flight step saw the body going up
  void CheckPos();
  void CheckOrder();
  void CheckTestKeys();
  void StartFly(float speed);
  void UnGround();
  void Land();
  bool isOrginHeight() const;
  void SetFallCount(int n);
  // The hit reactions; true when the hit gate let the blow land. `big` tells a normal hit
  // turned into a juggle.
  bool ApplyDamage(eng::GameObject& attacker, int val, bool& big);
  bool ApplyBigDamage(eng::GameObject& attacker, int val);
  void LogHit(const eng::GameObject& attacker, int val, bool big, bool landed) const;
  void OnSlideComplete();
  void RegisterAnimationEvents();
};

}  // namespace wf
