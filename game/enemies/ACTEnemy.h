#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/actors/Actor.h"
#include "game/enemies/ACTEnemyData.h"
#include "game/enemies/ACTEnemyEnums.h"

namespace eng {
class AudioClip;
}

namespace wf {

class BarFollow;

// The fighting actor of every enemy: the common soldiers, the level bosses and the talking
// challenge bosses. On top of the actor base it thinks (a soldier roams about the hero and
// attacks when it happens to come within reach, a boss walks straight at the hero and turns
// angry, then anxious and summons help as its health falls), pays hit points with a floating
// number, drops coins when it dies, and a challenge boss walks on, talks and walks off.
//
// The enemy manager creates an enemy active (its creation work runs), gives it its record with
// SetData and hides it; its first start, when the manager first shows it, fades it in and
// starts its cool-down. The template sets the public fields that give each kind its character.
class ACTEnemy : public Actor {
 public:
  enum class BossChallengeState { Start = 0, Chat = 1, GoBack = 2, Complete = 3 };

  static constexpr const char* kHeroName = "Hero";
  static constexpr const char* kDeadExplosion = "Prefabs/Effect/Enemy/dead_explosion";
  static constexpr const char* kDisplayEffect = "Prefabs/Effect/Enemy/displayEffect";
  static constexpr const char* kDeathSound = "Sound/enemy_die";

  // Creation spreads the reach and pace of one kind a little.
  static constexpr float kReachSpread = 0.3f;
  static constexpr float kPaceSpread = 0.2f;
  // The appearance: a fade-in, then the cool-down before the enemy acts and can be hit.
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kCoolDownSeconds = 0.5f;
  // A soldier far from its roaming point rethinks every second and roams this far about it.
  static constexpr float kRoamThinkSeconds = 1;
  static constexpr eng::Vec3 kRoamRange{3, 2, 0};
  // A roaming point may lie this far beyond either end of the strip.
  static constexpr float kRoamEdgeSlack = 0.1f;
  // The camera stops short of the strip's end: an enemy stands and roams no further right than
  // the view shows at the camera's right limit, less about half a fighter's width, as the hero
  // walks, so no fight goes on out of sight.
  static constexpr float kViewEdgeInset = 0.3f;
  // An anxious boss rethinks every 2 s and casts in one think of five.
  static constexpr float kAnxiousThinkSeconds = 2;
  static constexpr float kArrivedDistance = 0.1f;
  // A boss is knocked into the air by one strong blow in five; the others slide it back.
  static constexpr int kBossKnockUpOdds = 5;
  static constexpr float kBossFlinchDistance = 0.7f;
  static constexpr float kBarFillSeconds = 0.1f;
  static constexpr eng::Vec3 kDamageTextOffset{0, 0.5f, 0};
  // An anxious boss calls one more enemy every 5 s, the first after 1 s.
  static constexpr float kCallFirstSeconds = 1;
  static constexpr float kCallEverySeconds = 5;
  static constexpr int kMaxSummoned = 5;
  // A boss's death: the scenery goes black for 2 s and time slows at the top of its flight.
  static constexpr float kDeathDarkSeconds = 2;
  static constexpr float kSlowMotionSpeed = 0.2f;
  static constexpr float kSlowMotionSeconds = 0.2f;
  static constexpr int kGetUpEndureCount = 10;
  static constexpr eng::Vec3 kExplosionOffset{0, 0.5f, 0};
  // A boss scatters its coins in five equal shares.
  static constexpr int kBossCoinCount = 5;
  static constexpr eng::Vec2 kBossCoinSpread{1, 0.5f};
  // A challenge boss stops to talk once it is this far right of the view's centre, and walks
  // off towards a point this far to the right.
  static constexpr float kChatSpotAhead = 2;
  static constexpr float kWalkOffDistance = 1000;

  ACTEnemy();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Keeps the record, its hp as the current health and as the record's full health.
  void SetData(std::shared_ptr<ACTEnemyData> data);
  const ACTEnemyData& EnemyData() const { return *mEnemyData; }
  const std::shared_ptr<ACTEnemyData>& EnemyDataRef() const { return mEnemyData; }
  // The hero's position.
  eng::Vec3 Target() const;

  void SetIdle();
  void SetRun();
  void SetAttack();
  void SetSkill();
  // Whether thinkTime seconds of game time have passed since the last think; a due think
  // starts the next interval.
  bool isAIthank(float thinkTime);
  bool isAngry() const;
  bool isAnxious() const;
  // A random point within range of center, kept within the strip (with a little slack at its
  // ends), left of RightReach() and in the ground band.
  eng::Vec3 GetRandTarget(eng::Vec3 center, eng::Vec3 range) const;
  // The rightmost x the view can show an enemy at, the camera at its right limit; no bound
  // without a camera.
  float RightReach() const;
  // Walks towards targetPos while in a run state; whether it is now within 0.1 of it.
  virtual bool MoveToTarget(eng::Vec3 targetPos);
  // Eases across the ground band towards the lane of targetPos while in a run state.
  virtual void MoveToTargetY(eng::Vec3 targetPos);
  // Health loss with its floating number; at 0 the enemy dies in a knock-back flight.
  void CostHP(int val);
  // An anxious boss's summon: one more enemy from the level's rows while at most five stand.
  void CallEnemy();
  // The chat window closed: a challenge boss walks off.
  void Instance_EventChatCompleteHandle();

  // The coins a dead enemy leaves at `pos`: a soldier one coin of its full value up to a unit
  // to either side, a boss five equal shares (the remainder lost) scattered about it.
  struct CoinDrop {
    eng::Vec3 pos;
    int value = 0;
  };
  static std::vector<CoinDrop> CoinDrops(ACTEnemyType type, int addMoney, eng::Vec3 pos);

  bool isChallenge = false;
  ACTEnemyType enemyType = ACTEnemyType::Enemy_Low;
  ACTBossState bossState = ACTBossState::Normal;
  eng::Ref<Actor> hero;
  eng::Vec3 runTarget;
  eng::Ref<BarFollow> myBar;
  std::shared_ptr<ACTEnemyData> mEnemyData = std::make_shared<ACTEnemyData>();
  std::string deadExplosion;
  std::string displayEffect;
  std::shared_ptr<eng::AudioClip> deathSound;  // the groan as the body goes up in smoke
  float dis_target = 0;
  float dis_atk = 1;
  float dis_skill = 2;  // carried; no decision reads it
  float dis_atk_y = 0.3f;
  float dis_skill_y = 0.5f;  // carried; no decision reads it
  int atkCount = 1;
  int skillCount = 1;
  float angryValue = 0.5f;
  float anxiousValue = 0.2f;
  double aiThankLastTime = 0;
  int hp = 0;
  BossChallengeState challengState = BossChallengeState::Start;
  int enemyId = 2001;  // the dialogue a challenge boss shows
  bool isCalled = false;

 protected:
  virtual void EnemyAI();
  virtual void OnEnemy_LowAI();
  virtual void OnEnemy_MiddleAI();
  virtual void OnEnemy_AdvancedAI();
  virtual void OnBossAI();
  virtual void OnBossChanllgeAI();

  void FlyOnEnd() override;
  void FlyOnMaxHeight() override;
  void OnTakeDamage(eng::GameObject& attacker, int val) override;
  void OnTakeBigDamage(eng::GameObject& attacker, int val) override;

 private:
  void SpawnDisplayEffect();
  void CoolDown();
  void ShowBossOnHud();
  void UpdateBossMood();
  void DropCoins();
  void ChallengeStart();
  void ChallengeGoBack();
  bool InView() const;
  void StayWithinRightReach();
  float LaneGap() const;
  // A soldier standing on one that stood there first steps to a free lane; whether it does.
  bool StepAside();

  std::optional<float> standLane_;  // the lane a soldier steps to, while it steps
  eng::Subscription chatComplete_;  // the chat window's completion, for a challenge boss
};

}  // namespace wf
