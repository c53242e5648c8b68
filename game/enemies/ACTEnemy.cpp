/*
 * Drives one enemy from its fade-in to its death: each frame picks a movement or an attack by
 * enemy type, and hits lower the health, move the bars and, for a boss, set the mood that changes
 * its tactics. Decisions reach the body through animator parameters, and most movement happens
 * only while the animator is in the run state. SetData must supply the record before an ordinary
 * enemy starts to fight, since health, think time and coins come from it. A challenge boss has no
 * record and follows its own sequence: walk in, talk, walk off.
 */
#include "game/enemies/ACTEnemy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/actors/AnimaParams.h"
#include "game/actors/Quilm.h"
#include "game/common/GameSetting.h"
#include "game/enemies/BarFollow.h"
#include "game/enemies/BossWarn.h"
#include "game/enemies/ChatWindow.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/StandRoll.h"
#include "game/enemies/StandSpacing.h"
#include "game/enemies/mBossBar.h"
#include "game/items/ItemManager.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"
#include "game/level/Map.h"
#include "game/level/Tips.h"

namespace wf {

ACTEnemy::ACTEnemy() {
  // Invoke and InvokeRepeating find these methods by name, so the strings here must match the ones
  // passed there.
  RegisterMethod("CoolDown", [this] { CoolDown(); });
  RegisterMethod("CallEnemy", [this] { CallEnemy(); });
}

// ---- creation, first start, destruction ----

void ACTEnemy::Awake() {
  Actor::Awake();
  // Neither thinking nor hurt until the cool-down after the first appearance.
  canControl = false;
  canDamage = false;
  eng::GameObject* heroObject = eng::GameObject::Find(kHeroName);
  Actor* heroActor = heroObject ? heroObject->GetComponent<Actor>() : nullptr;
  // The rest of the class uses hero without a null check, so a scene without one has to fail here.
  if (!heroActor) throw eng::Fault("an enemy needs the hero, an actor named 'Hero', in the scene");
  hero = heroActor;
  deadExplosion = kDeadExplosion;
  deathSound = eng::AudioClip::Load(kDeathSound);
  // Each enemy draws its own reach and horizontal pace around the configured values; the vertical
  // pace stays as set.
  dis_atk += eng::Random::Range(-kReachSpread, kReachSpread);
  moveSpeed.x = eng::Random::Range(moveSpeed.x - kPaceSpread, moveSpeed.x + kPaceSpread);
}

void ACTEnemy::Start() {
  Actor::Start();
  if (mSpriteRenderer) {
    // Starts fully transparent; SpawnDisplayEffect then fades the sprite in to its original
    // colour.
    eng::Color clear = myOrignalColor;
    clear.a = 0;
    mSpriteRenderer->SetColor(clear);
  }
  myBar = gameObject().GetComponent<BarFollow>();
  if (isChallenge) {
    if (ChatWindow* chat = ChatWindow::Instance())
      chatComplete_ =
          chat->AddEventChatCompleteHandle([this] { Instance_EventChatCompleteHandle(); });
  } else if (enemyType == ACTEnemyType::Boss) {
    // Reads the record, so SetData must have run before Start for an ordinary boss.
    ShowBossOnHud();
  }
  SpawnDisplayEffect();
}

void ACTEnemy::ShowBossOnHud() {
  if (BossWarn* warn = BossWarn::Instance()) warn->ShowWarn();
  if (mBossBar* bar = mBossBar::Instance()) {
    bar->ShowBar(mEnemyData->enemyId);
    bar->SetValue(mEnemyData->hp, mEnemyData->startHp);
  }
}

void ACTEnemy::SpawnDisplayEffect() {
  if (mSpriteRenderer)
    eng::TweenShortcuts::ColorTo(*mSpriteRenderer, myOrignalColor, kFadeInSeconds);
  displayEffect = kDisplayEffect;
  eng::Prefabs::Instantiate(displayEffect, transform().position());
  Invoke("CoolDown", kCoolDownSeconds);
}

// A challenge boss keeps its hit gate closed for as long as it is on stage: it has no record
// (no health), so any blow would kill it in the middle of its dialogue.
void ACTEnemy::CoolDown() {
  canControl = true;
  canDamage = !isChallenge;
  // The first value runTarget gets for the AI. Update does not measure against it before
  // canControl is set.
  runTarget = Target();
}

// The singletons are checked because any of them may be gone already when a level is torn down.
void ACTEnemy::OnDestroy() {
  if (myBar) myBar->DestroyThis();
  if (!isChallenge) {
    if (CharacterManager* registry = CharacterManager::Instance())
      registry->RemoveCharacter(gameObject());
    if (EnemyManager* manager = EnemyManager::Instance()) manager->Remove(gameObject());
  } else if (GameManager* level = GameManager::Instance();
             level && level->gameState == GameState::Gaming) {
    // However it leaves the stage, the level goes on without it.
    GameSetting::isGame = true;
  }
  // The handler captures this enemy, so it must be taken off before the object goes away. The call
  // is static and needs no window instance.
  ChatWindow::RemoveEventChatCompleteHandle(chatComplete_);
  Actor::OnDestroy();
}

void ACTEnemy::SetData(std::shared_ptr<ACTEnemyData> data) {
  if (!data) throw eng::Fault("an enemy was given no record");
  mEnemyData = std::move(data);
  // Health is counted down in the enemy's own hp, and the record's hp stays as given. startHp is
  // the full mark that the bars and the mood thresholds compare with.
  hp = mEnemyData->hp;
  mEnemyData->startHp = static_cast<float>(mEnemyData->hp);
}

eng::Vec3 ACTEnemy::Target() const {
  return hero->transform().position();
}

// ---- every frame ----

void ACTEnemy::Update() {
  if (GameSetting::TestKeysOn() && eng::Input::GetKeyDown(SDL_SCANCODE_KP_1)) SetSkill();
  Actor::Update();
  // A challenge boss walks off the view on purpose: it alone may leave it.
  if (!isChallenge) StayWithinRightReach();
  // Leaves before anything that needs the record, and before the isGame test, which this boss
  // itself keeps false while it is on stage.
  if (isChallenge) {
    OnBossChanllgeAI();
    return;
  }
  if (!GameSetting::isGame || !canControl) {
    SetIdle();
    return;
  }
  // Measured before EnemyAI picks a new target, so the decision uses the distance to the point
  // chosen on an earlier frame.
  dis_target = eng::Vec2::Distance(transform().position().xy(), runTarget.xy());
  EnemyAI();
}

void ACTEnemy::EnemyAI() {
  switch (enemyType) {
    case ACTEnemyType::Enemy_Low:
      OnEnemy_LowAI();
      break;
    case ACTEnemyType::Enemy_Middle:
      OnEnemy_MiddleAI();
      break;
    case ACTEnemyType::Enemy_Advanced:
      OnEnemy_AdvancedAI();
      break;
    case ACTEnemyType::Boss:
      OnBossAI();
      break;
  }
}

// Measures against runTarget, so callers that mean the hero's lane refresh runTarget first.
float ACTEnemy::LaneGap() const {
  return std::abs(transform().position().y - runTarget.y);
}

// A soldier roams in random steps about the hero's last known place, idling half of its
// one-second decisions; once it comes within reach of its roaming point it turns to the hero,
// lines up on the hero's lane and attacks at its own pace. Between its attacks it stands, or
// steps across the hero's lane off a soldier that stood there first.
void ACTEnemy::OnEnemy_LowAI() {
  if (dis_target < dis_atk) {
    runTarget = Target();
    if (LaneGap() < dis_atk_y) {
      // A true answer also restarts the think timer, so this branch runs once per thinkTime and
      // the frames between go to StepAside or idling.
      if (isAIthank(mEnemyData->thinkTime)) {
        LookAt(runTarget);
        SetAttack();
      } else if (!StepAside()) {
        SetIdle();
      }
    } else {
      // A lane chosen earlier belonged to another position of the hero, so it is forgotten and
      // chosen afresh next time.
      standLane_.reset();
      SetRun();
      MoveToTargetY(runTarget);
    }
    return;
  }
  standLane_.reset();
  if (isAIthank(kRoamThinkSeconds)) {
    if (eng::Random::Range(0, 2) == 1) {
      SetIdle();
    } else {
      SetRun();
    }
    // Drawn around the previous roaming point, not around the hero, so successive steps add up to
    // a drift.
    runTarget = GetRandTarget(runTarget, kRoamRange);
  }
  // Does nothing outside the run state, so after an idle decision the soldier stands although it
  // has a new target.
  MoveToTarget(runTarget);
  if (IsCurrentActorState(ActorAnimaState::Run)) LookAt(runTarget);
}

// The lane is chosen once and walked to in full, at the pace across the band and in a run
// state; choosing it draws no random number.
bool ACTEnemy::StepAside() {
  if (!standLane_) {
    standLane_ = StandSpacing::FreeLane(transform().position().xy(), runTarget.xy(), dis_atk_y,
                                        StandRoll::Before(gameObject()), GameSetting::BottomPosY,
                                        GameSetting::UpPosY);
  }
  // No free lane was offered: the caller lets the soldier idle where it is.
  if (!standLane_) return false;
  // SetIdle clears the attack and skill numbers, and SetRun then turns the run flag back on. The
  // order matters, as SetIdle also clears that flag.
  SetIdle();
  SetRun();
  LookAt(runTarget);
  if (IsCurrentActorState(ActorAnimaState::Run)) {
    eng::Vec3 here = transform().position();
    const float step = moveSpeed.y * eng::Time::deltaTime();
    const float left = *standLane_ - here.y;
    // Lands exactly on the lane when it is within one step, which lets the equality test below
    // succeed. With a step of 0.05, a gap of 0.03 snaps to the lane and a gap of -0.2 moves down
    // by 0.05.
    here.y = std::abs(left) <= step ? *standLane_ : here.y + std::copysign(step, left);
    transform().setPosition(here);
    if (here.y == *standLane_) standLane_.reset();
  }
  return true;
}

void ACTEnemy::OnEnemy_MiddleAI() {
  OnEnemy_LowAI();
}

void ACTEnemy::OnEnemy_AdvancedAI() {
  OnEnemy_LowAI();
}

// A boss walks straight at the hero. Calm or angry it fights in reach (4 attacks in 5 calm, 4
// skills in 5 angry); anxious it keeps after the hero and only now and then casts.
void ACTEnemy::OnBossAI() {
  runTarget = Target();
  const eng::Vec3 here = transform().position();
  if (bossState == ACTBossState::Anxious) {
    if (isAIthank(kAnxiousThinkSeconds)) {
      // The upper end is excluded, so this is one chance in five at each anxious decision. The
      // other four stand still for the frame, and the walk goes on between decisions.
      if (eng::Random::Range(0, 5) == 1) {
        SetSkill();
        LookAt(Target());
      } else {
        SetIdle();
        LookAt(runTarget);
      }
    } else if (eng::Vec2::Distance(runTarget.xy(), here.xy()) > kArrivedDistance) {
      SetRun();
      MoveToTarget(runTarget);
      LookAt(runTarget);
    } else {
      SetIdle();
    }
    return;
  }
  // Tested in order: first close the distance, then line up on the lane, and only then spend a
  // think tick. A tick is thus never used up while the hero is out of reach.
  if (dis_target > dis_atk) {
    SetRun();
    LookAt(runTarget);
    MoveToTarget(runTarget);
  } else if (LaneGap() > dis_atk_y) {
    SetRun();
    LookAt(runTarget);
    MoveToTargetY(runTarget);
  } else if (isAIthank(mEnemyData->thinkTime)) {
    const bool rare = eng::Random::Range(0, 5) == 1;
    // rare is true one time in five. A calm boss attacks when it is false, 4 in 5; an angry one
    // attacks when it is true, 1 in 5, and casts otherwise.
    const bool attack = bossState == ACTBossState::Normal ? !rare : rare;
    if (attack) {
      SetAttack();
    } else {
      SetSkill();
    }
  } else {
    SetIdle();
  }
}

// ---- the challenge boss ----

// On stage the level stands still: the other enemies idle and the hero's controls rest.
void ACTEnemy::OnBossChanllgeAI() {
  // Repeated on every frame of the challenge, so play stays stopped even if something else turns
  // it on in between.
  if (GameManager* level = GameManager::Instance()) {
    level->SetGame(false);
  } else {
    GameSetting::isGame = false;
  }
  switch (challengState) {
    case BossChallengeState::Start:
      ChallengeStart();
      break;
    case BossChallengeState::GoBack:
      ChallengeGoBack();
      break;
    case BossChallengeState::Chat:
    // Waits here: the chat window's completion event moves the state on to GoBack.
    case BossChallengeState::Complete:
      break;
  }
}

void ACTEnemy::ChallengeStart() {
  MainCamera* camera = MainCamera::Instance();
  const float centre = camera ? camera->currentPos().x : 0;
  // It walks towards the hero and stops once its x falls below the camera centre plus the chat
  // distance. Without a camera the centre counts as 0.
  if (transform().position().x < centre + kChatSpotAhead) {
    SetIdle();
    LookAt(Target());
    // Set before Show, so that a completion reported during that call is not overwritten.
    challengState = BossChallengeState::Chat;
    if (ChatWindow* chat = ChatWindow::Instance()) {
      chat->Show(enemyId);
    } else {
      challengState = BossChallengeState::GoBack;  // nobody to talk to: it leaves at once
    }
    return;
  }
  LookAt(Target());
  SetRun();
  MoveToTarget(Target());
}

void ACTEnemy::ChallengeGoBack() {
  // Also false when there is no camera, in which case the boss is removed at once.
  if (InView()) {
    // Taken from the current position each frame, so the point is never reached; leaving the view
    // is what ends the walk.
    const eng::Vec3 away = transform().position() + eng::Vec3{kWalkOffDistance, 0, 0};
    SetRun();
    MoveToTarget(away);
    LookAt(away);
    return;
  }
  eng::World::Instance().Destroy(gameObject());
  GameSetting::isGame = true;
}

float ACTEnemy::RightReach() const {
  MainCamera* camera = MainCamera::Instance();
  if (!camera) return std::numeric_limits<float>::max();
  // Half the view's width, added to the camera's rightPoint to get the right edge of the view
  // there. With the centre at 10, the right edge at 16 and rightPoint.x at 40, the reach is 46
  // less the inset. Without a camera there is no limit.
  const float halfView = camera->currentPosRightPointX() - camera->currentPos().x;
  return camera->rightPoint.x + halfView - kViewEdgeInset;
}

void ACTEnemy::StayWithinRightReach() {
  const eng::Vec3 pos = transform().position();
  const float reach = RightReach();
  if (pos.x > reach) transform().setPosition({reach, pos.y, pos.z});
}

bool ACTEnemy::InView() const {
  MainCamera* camera = MainCamera::Instance();
  return camera && camera->isCameraShot(transform());
}

void ACTEnemy::Instance_EventChatCompleteHandle() {
  challengState = BossChallengeState::GoBack;
}

// ---- decisions and movement ----

void ACTEnemy::SetIdle() {
  // An enemy without an animator ignores all these state changes.
  if (!_animator) return;
  _animator->SetInteger(AnimaParams::atk, 0);
  _animator->SetInteger(AnimaParams::skill, 0);
  _animator->SetBool(AnimaParams::run, false);
}

void ACTEnemy::SetRun() {
  if (_animator) _animator->SetBool(AnimaParams::run, true);
}

void ACTEnemy::SetAttack() {
  if (hero->isDead) {
    SetIdle();
    return;
  }
  // The upper end is excluded: atkCount 3 gives 1, 2 or 3. 0 is the value SetIdle writes for no
  // attack.
  if (_animator) _animator->SetInteger(AnimaParams::atk, eng::Random::Range(1, atkCount + 1));
}

void ACTEnemy::SetSkill() {
  if (hero->isDead) {
    SetIdle();
    return;
  }
  if (_animator) _animator->SetInteger(AnimaParams::skill, eng::Random::Range(1, skillCount + 1));
}

// One timer serves all decisions of the enemy, whatever interval is asked for. Asking has a side
// effect: a true answer starts the next wait, so ask only where the answer is acted on.
bool ACTEnemy::isAIthank(float thinkTime) {
  const double now = eng::Time::time();
  if (now - aiThankLastTime < thinkTime) return false;
  aiThankLastTime = now;
  return true;
}

bool ACTEnemy::isAngry() const {
  const float health = static_cast<float>(hp);
  const float full = mEnemyData->startHp;
  // The lower bound is included here and left to isAnxious below it, so the two never hold
  // together. If full were 200, angryValue 0.5 and anxiousValue 0.25, health 50 to 99 would be
  // angry and 49 or less anxious.
  return health < angryValue * full && health >= anxiousValue * full;
}

bool ACTEnemy::isAnxious() const {
  return static_cast<float>(hp) < mEnemyData->startHp * anxiousValue;
}

eng::Vec3 ACTEnemy::GetRandTarget(eng::Vec3 center, eng::Vec3 range) const {
  float x = eng::Random::Range(center.x - range.x, center.x + range.x);
  float y = eng::Random::Range(center.y - range.y, center.y + range.y);
  if (Map* map = Map::Instance()) {
    x = Quilm::Clamp(x, map->mapStartPos.x - kRoamEdgeSlack, map->mapEndPos.x + kRoamEdgeSlack);
  }
  // Applied after the map limits, so the right reach wins where the map with its slack extends
  // further.
  x = std::min(x, RightReach());
  y = Quilm::Clamp(y, GameSetting::BottomPosY, GameSetting::UpPosY);
  return {x, y, center.z};
}

bool ACTEnemy::MoveToTarget(eng::Vec3 targetPos) {
  if (IsCurrentActorState(ActorAnimaState::Run)) {
    const eng::Vec3 direction = (targetPos - transform().position()).Normalized();
    const float dt = eng::Time::deltaTime();
    // The direction has length one, but x and y are scaled by separate speeds, so the real pace
    // depends on the heading. Depth is left alone.
    transform().Translate({direction.x * moveSpeed.x * dt, direction.y * moveSpeed.y * dt, 0});
  }
  return eng::Vec2::Distance(transform().position().xy(), targetPos.xy()) < kArrivedDistance;
}

void ACTEnemy::MoveToTargetY(eng::Vec3 targetPos) {
  if (!IsCurrentActorState(ActorAnimaState::Run)) return;
  const eng::Vec2 here = transform().position().xy();
  // Aims at a random height within the attack band around the target, drawn again every frame.
  const eng::Vec2 lane{here.x, targetPos.y + eng::Random::Range(-dis_atk_y, dis_atk_y)};
  // A fraction of the remaining gap, not a fixed step: with a frame of 0.02 s and a speed of 2, 4
  // percent of the gap closes each frame. The clamp keeps a long frame from overshooting.
  const float t = eng::Clamp01(eng::Time::deltaTime() * moveSpeed.y);
  const eng::Vec2 next = here + (lane - here) * t;
  transform().setPosition({next.x, next.y, 0});
}

// ---- hits and health ----

void ACTEnemy::OnTakeDamage(eng::GameObject& /*attacker*/, int val) {
  CostHP(val);
}

void ACTEnemy::OnTakeBigDamage(eng::GameObject& attacker, int val) {
  switch (enemyType) {
    case ACTEnemyType::Enemy_Low:
    case ACTEnemyType::Enemy_Middle:
    case ACTEnemyType::Enemy_Advanced:
      Actor::OnTakeBigDamage(attacker, val);
      break;
    case ACTEnemyType::Boss:
      // Only one heavy blow in kBossKnockUpOdds gets the common reaction. The others make the boss
      // flinch, unless it is already in the heavy-damage state. The health is taken off in either
      // case.
      if (eng::Random::Range(0, kBossKnockUpOdds) == 1) {
        Actor::OnTakeBigDamage(attacker, val);
      } else if (!IsCurrentActorState(ActorAnimaState::BigDamage)) {
        PlayDamageTween(kBossFlinchDistance);
      }
      break;
  }
  CostHP(val);
}

void ACTEnemy::CostHP(int val) {
  hp -= val;
  Tips::DrawText("-" + std::to_string(val), (transform().position() + kDamageTextOffset).xy(),
                 TweenType::ToUp);
  if (hp <= 0) {
    // Clamped before the bars are updated, so they never show less than zero: a hit of 8 on 5
    // health draws "-8" and leaves 0.
    hp = 0;
    // Set before the flight starts, because FlyOnMaxHeight and FlyOnEnd tell a death flight from a
    // plain knock-back by it.
    isDead = true;
    if (_animator) {
      _animator->SetTrigger(AnimaParams::bigDamage);
      FlyBackword();
    }
  }
  if (myBar) myBar->SetBarValue(static_cast<float>(hp), mEnemyData->startHp);
  if (enemyType == ACTEnemyType::Boss) {
    if (mBossBar* bar = mBossBar::Instance()) bar->SetValue(hp, mEnemyData->startHp);
    UpdateBossMood();
  }
}

// Health never rises, so a boss's mood only ever darkens. The summons start once.
void ACTEnemy::UpdateBossMood() {
  ACTBossState mood = ACTBossState::Normal;
  if (isAngry()) {
    mood = ACTBossState::Angry;
  } else if (isAnxious()) {
    mood = ACTBossState::Anxious;
  }
  if (mood != bossState) {
    eng::log::Event("boss.mood",
                    {{"id", std::to_string(mEnemyData->enemyId)}, {"state", BossStateName(mood)}});
  }
  bossState = mood;
  // isCalled keeps later hits from starting a second repeating call. A killing blow passes here
  // too, as zero health counts as anxious, and CallEnemy then turns the calls away.
  if (bossState == ACTBossState::Anxious && !isCalled) {
    InvokeRepeating("CallEnemy", kCallFirstSeconds, kCallEverySeconds);
    isCalled = true;
  }
}

// A boss knocked out in its death flight calls nobody any more: a summon then would stand
// hidden for good once it was the last enemy of the level.
void ACTEnemy::CallEnemy() {
  if (isDead || !GameSetting::isGame) return;
  if (EnemyManager* manager = EnemyManager::Instance()) manager->SpawnEnemyOnBoss(kMaxSummoned);
}

// ---- the knock-back flight ----

void ACTEnemy::FlyOnMaxHeight() {
  // Only for a dying boss and only while no fall has been counted, so a later rise in the same
  // flight does not repeat the effect.
  if (enemyType != ACTEnemyType::Boss || _fallCount != 0 || !isDead) return;
  if (Map* map = Map::Instance()) map->SetBgColor(eng::Color::Black(), kDeathDarkSeconds);
  if (MainCamera* camera = MainCamera::Instance())
    camera->SlowMotion(kSlowMotionSpeed, kSlowMotionSeconds);
}

void ACTEnemy::FlyOnEnd() {
  // A knock-back that did not kill ends here: the enemy gets its endure tween and lives on.
  if (!isDead) {
    SetEndureTween(kGetUpEndureCount);
    return;
  }
  eng::Prefabs::Instantiate(deadExplosion, transform().position() + kExplosionOffset);
  GameManager::PlaySound(deathSound);
  eng::World::Instance().Destroy(gameObject());
  DropCoins();
}

std::vector<ACTEnemy::CoinDrop> ACTEnemy::CoinDrops(ACTEnemyType type, int addMoney,
                                                    eng::Vec3 pos) {
  if (type != ACTEnemyType::Boss) {
    // Gives -1, 0 or 1, so the single coin lands on the spot or one unit to either side.
    const float k = static_cast<float>(eng::Random::Range(-1, 2));
    return {{pos + eng::Vec3{k, 0, 0}, addMoney}};
  }
  std::vector<CoinDrop> drops;
  for (int i = 0; i < kBossCoinCount; ++i) {
    const eng::Vec3 offset{eng::Random::Range(-kBossCoinSpread.x, kBossCoinSpread.x),
                           eng::Random::Range(-kBossCoinSpread.y, kBossCoinSpread.y), 0};
    // Integer division: each coin is worth the same whole amount and a remainder is not paid out.
    // If the count were 8, 100 money would give 8 coins of 12, 96 in all.
    drops.push_back({pos + offset, addMoney / kBossCoinCount});
  }
  return drops;
}

void ACTEnemy::DropCoins() {
  const std::vector<CoinDrop> drops =
      CoinDrops(enemyType, mEnemyData->addMoney, transform().position());
  int total = 0;
  for (const CoinDrop& drop : drops) {
    // Summed from the drops, not taken from addMoney, so the log shows the amount after that
    // rounding.
    total += drop.value;
    if (ItemManager* items = ItemManager::Instance()) items->SpawnCoin(drop.pos, drop.value);
  }
  eng::log::Event("enemy.dead",
                  {{"id", std::to_string(mEnemyData->enemyId)}, {"coins", std::to_string(total)}});
}

}  // namespace wf
