/*
 * Turns button and key presses into animator requests, and key frames of the hero's clips into
 * blows. A press sets an animator integer or trigger and deals no damage; the playing clip later
 * calls the registered handlers by name, and these search for enemies and casks in reach or throw
 * a hit volume. Both kinds of hit end in HitOn for the spark, the combo count and the camera
 * punch. Damage, reach and MP come from the stats component, which may load before or after this
 * one, so Start handles both orders.
 */
#include "game/hero/ACTHeroAttack.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/Actor.h"
#include "game/actors/AnimaParams.h"
#include "game/actors/SkillEffect.h"
#include "game/common/GameSetting.h"
#include "game/hero/ACTHero.h"
#include "game/hero/ACTHeroData.h"
#include "game/hero/ACTHeroSound.h"
#include "game/hero/HeroControl2D.h"
#include "game/hero/SkillShortcut2D.h"
#include "game/items/Casks.h"
#include "game/items/ItemManager.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"
#include "game/level/Map.h"

namespace wf {
namespace {

// Names both the trigger a press sets and the condition ForgetUntakenDodge looks for in the
// current state, so the two must stay the same string.
constexpr const char* kDodge = "dodge";
constexpr const char* kIdleState = "idle";
constexpr const char* kRunState = "run";
constexpr const char* kAtk1State = "atk1";
constexpr const char* kAtk2State = "atk2";

constexpr eng::Color kSkill2Tint{0, 0, 0, 1};
constexpr eng::Color kSkill3Tint{1, 0, 0, 1};

// The keys of the presses; a gamepad's buttons press the same keys.
constexpr SDL_Scancode kDodgeKey = SDL_SCANCODE_H;
constexpr SDL_Scancode kAttackKey = SDL_SCANCODE_J;
// Indexed by skill number minus one, like kSkillIds: skill 1 is entry 0.
constexpr SDL_Scancode kSkillKeys[3] = {SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O};

constexpr int kSkillIds[3] = {ACTHeroData::kSkill1Id, ACTHeroData::kSkill2Id,
                              ACTHeroData::kSkill3Id};

float Distance2D(eng::Vec3 a, eng::Vec3 b) {
  return eng::Vec2::Distance(a.xy(), b.xy());
}

}  // namespace

ACTHeroAttack::ACTHeroAttack() {
  RegisterClipEvents();
}

// The strings are the contract with the clips, which look handlers up by name: renaming a method
// here is harmless, but changing its string cuts the clip's key frame off from it.
void ACTHeroAttack::RegisterClipEvents() {
  RegisterMethod("Event_MakeNormalAtk_1", [this] { Event_MakeNormalAtk_1(); });
  RegisterMethod("Event_MakeNormalAtk_2", [this] { Event_MakeNormalAtk_2(); });
  RegisterMethod("Event_MakeNormalAtk_3", [this] { Event_MakeNormalAtk_3(); });
  RegisterMethod("Event_MakeNormalAtk_3_01", [this] { Event_MakeNormalAtk_3_01(); });
  RegisterMethod("Event_Skill1_01", [this] { Event_Skill1_01(); });
  RegisterMethod("Event_Skill1_02", [this] { Event_Skill1_02(); });
  RegisterMethod("Event_Skill2_01", [this] { Event_Skill2_01(); });
  RegisterMethod("Event_Skill2_02", [this] { Event_Skill2_02(); });
  RegisterMethod("Event_Skill3_01", [this] { Event_Skill3_01(); });
  RegisterMethod("Event_Skill3_02", [this] { Event_Skill3_02(); });
  RegisterMethod("SetMoveForward", [this](float dis) { SetMoveForward(dis); });
  RegisterMethod("ResetAttack", [this] { ResetAttack(); });
  RegisterMethod("ResetSkill", [this] { ResetSkill(); });
}

// ---- lifecycle ----

void ACTHeroAttack::Awake() {
  mTransform = &transform();
  hero = gameObject().GetComponent<ACTHero>();
  heroData = gameObject().GetComponent<ACTHeroData>();
  heroSound = gameObject().GetComponent<ACTHeroSound>();
  // If the child is absent atkPos stays empty, which goes unnoticed until ThrowSkillVolume raises
  // a fault.
  if (eng::Transform* point = mTransform->Find(kAtkPosName)) atkPos = &point->gameObject();
  // A volume assigned beforehand is kept; the child is looked up by name only when there is none.
  if (!skill2Effect) {
    if (eng::Transform* volume = mTransform->Find(kSkill2EffectName))
      skill2Effect = volume->gameObject().GetComponent<SkillEffect>();
  }
}

void ACTHeroAttack::Start() {
  BindCombatButtons();
  if (!heroData) return;
  // The stats load when they first start, which may be before or after this.
  if (heroData->infoLoaded()) {
    Skill2EffectDataBind();
  } else {
    // When this starts first, the stats' load runs the bind twice: SetStartInfo raises its event,
    // then the load-complete event follows. The second run only sets the same attack again,
    // because the hit handler is subscribed once.
    infoLoaded_ = heroData->AddOnInitInfoComplete([this] { Skill2EffectDataBind(); });
  }
  // An upgrade confirmed during the level raises the attack: skill 2 hits harder from then on.
  statsChanged_ = heroData->AddOnStartInfoSet([this] { Skill2EffectDataBind(); });
}

// The subscribed handlers capture a bare this, so they must be dropped before the component goes.
void ACTHeroAttack::OnDestroy() {
  UnbindCombatButtons();
  ACTHeroData::RemoveOnInitInfoComplete(infoLoaded_);
  statsChanged_.Reset();
  SkillEffect::RemoveTriggerEventHandle(skill2Hits_);
}

void ACTHeroAttack::Update() {
  // The combat buttons may show after the hero starts (the fight screen opens with the map).
  BindCombatButtons();
  // Keys are read before the dodge check, so a dodge pressed this frame in a state that cannot
  // take it is already cleared in the same frame.
  ReadKeys();
  ForgetUntakenDodge();
}

// Runs every frame, so it returns at once while the same control is bound. A different control
// first releases the old subscriptions, so one tap never reaches a handler twice.
void ACTHeroAttack::BindCombatButtons() {
  HeroControl2D* control = HeroControl2D::Instance();
  if (!control || control == boundControl_.get()) return;
  UnbindCombatButtons();
  // In the order of HeroControl2D::Press.
  using Handler = void (ACTHeroAttack::*)();
  const Handler presses[HeroControl2D::kPressCount] = {
      &ACTHeroAttack::BtnPressAttack, &ACTHeroAttack::BtnPressDodge, &ACTHeroAttack::BtnPressSkill1,
      &ACTHeroAttack::BtnPressSkill2, &ACTHeroAttack::BtnPressSkill3};
  for (int i = 0; i < HeroControl2D::kPressCount; ++i) {
    Handler press = presses[i];
    // The handler pointer is captured by value because the loop variable is gone when the button
    // is pressed. controlPresses_ has five entries, so a larger kPressCount needs a larger array
    // too.
    controlPresses_[i] =
        control->EventOf(static_cast<HeroControl2D::Press>(i)).Subscribe([this, press] {
          (this->*press)();
        });
  }
  boundControl_ = control;
}

void ACTHeroAttack::UnbindCombatButtons() {
  for (eng::Subscription& press : controlPresses_) press.Reset();
  // Forgetting the control lets the next BindCombatButtons subscribe again, even to the same one.
  boundControl_ = nullptr;
}

void ACTHeroAttack::Skill2EffectDataBind() {
  SkillEffect* volume = skill2Effect.get();
  if (!volume || !heroData) return;
  // Done on every call, ahead of the early return below, so an upgrade reaches a volume that is
  // already being listened to.
  volume->SetAtkPoint(heroData->skill2Atk);
  if (skill2Hits_.active()) return;  // heard once, whatever reloads the stats
  skill2Hits_ = volume->AddTriggerEventHandle(
      [this](eng::GameObject& touched) { OnVolumeHit(VolumeHit::Skill2, touched); });
}

// ---- presses ----

bool ACTHeroAttack::InPlay() {
  // The same condition ACTHero::Update uses for walking, so fighting and moving are switched on
  // and off together.
  if (GameSetting::isGame) return true;
  GameManager* level = GameManager::Instance();
  return level && level->isCourse;
}

eng::Animator* ACTHeroAttack::Anim() const {
  return hero ? hero->animator() : gameObject().GetComponent<eng::Animator>();
}

void ACTHeroAttack::ReadKeys() {
  using eng::Input;
  if (Input::GetKeyDown(kDodgeKey)) BtnPressDodge();
  if (Input::GetKeyDown(kAttackKey)) BtnPressAttack();
  if (Input::GetKeyDown(kSkillKeys[0]) && ShortcutAllows(1)) BtnPressSkill1();
  if (Input::GetKeyDown(kSkillKeys[1]) && ShortcutAllows(2)) BtnPressSkill2();
  if (Input::GetKeyDown(kSkillKeys[2]) && ShortcutAllows(3)) BtnPressSkill3();
}

// The skill is numbered from 1 and the shortcuts from 0. A control without that shortcut refuses
// the key, while no control at all allows it.
bool ACTHeroAttack::ShortcutAllows(int skill) const {
  HeroControl2D* control = HeroControl2D::Instance();
  if (!control) return true;
  SkillShortcut2D* shortcut = control->Shortcut(skill - 1);
  return shortcut && shortcut->IsReady();
}

// A dodge pressed during a skill or a flight would wait, set, and fire once the hero stands
// again: a state that cannot take it lets it go.
void ACTHeroAttack::ForgetUntakenDodge() {
  eng::Animator* a = Anim();
  // A trigger that the current state does test is left set for the animator to consume.
  if (a && a->GetTrigger(kDodge) && !a->CurrentStateTests(kDodge)) a->ResetTrigger(kDodge);
}

// The animator's state decides the combo step, not a press counter. From idle or run a press asks
// for step 1, during atk1 for step 2, during atk2 for step 3. Mashing during atk1 just writes 2
// again, so a step cannot be skipped, and in other states the press is dropped.
void ACTHeroAttack::BtnPressAttack() {
  if (!InPlay()) return;
  eng::Animator* a = Anim();
  if (!a) return;
  const std::string& state = a->GetCurrentStateName();
  if (state == kIdleState || state == kRunState) {
    a->SetInteger(AnimaParams::atk, 1);
  } else if (state == kAtk1State) {
    a->SetInteger(AnimaParams::atk, 2);
  } else if (state == kAtk2State) {
    a->SetInteger(AnimaParams::atk, 3);
  }
}

// The state is not checked here; an untimely trigger is cleared by ForgetUntakenDodge during
// Update.
void ACTHeroAttack::BtnPressDodge() {
  if (!InPlay()) return;
  if (eng::Animator* a = Anim()) a->SetTrigger(kDodge);
}

void ACTHeroAttack::BtnPressSkill1() {
  // The 0 used without stats never buys a free skill, because CanSkill refuses when heroData is
  // empty.
  PressSkill(1, heroData ? heroData->skill1CostMp : 0);
}

void ACTHeroAttack::BtnPressSkill2() {
  PressSkill(2, heroData ? heroData->skill2CostMp : 0);
}

void ACTHeroAttack::BtnPressSkill3() {
  PressSkill(3, heroData ? heroData->skill3CostMp : 0);
}

bool ACTHeroAttack::CanSkill(int costMp) const {
  // The skill state blocks a second cast, so its MP is not spent while the first is still playing.
  if (hero && hero->IsCurrentActorState(ActorAnimaState::Skill)) return false;
  return heroData && heroData->canSkill(costMp);
}

void ACTHeroAttack::PressSkill(int skill, int costMp) {
  if (!InPlay() || !CanSkill(costMp)) return;
  if (eng::Animator* a = Anim()) a->SetInteger(AnimaParams::skill, skill);
  // MP is paid at the press, not at the hit frame, so a cast that reaches nobody still costs it.
  // heroData needs no check because CanSkill has just required it.
  heroData->CostMP(costMp);
  if (HeroControl2D* control = HeroControl2D::Instance()) {
    if (SkillShortcut2D* shortcut = control->Shortcut(skill - 1)) shortcut->OnClick();
  }
  // Logged after CostMP, so the MP in the line is what remains after the cast.
  eng::log::Event("skill", {{"id", std::to_string(kSkillIds[skill - 1])},
                            {"mp", std::to_string(heroData->GetMP())}});
}

// ---- the clips' events ----

void ACTHeroAttack::Event_MakeNormalAtk_1() {
  LogBlow(1);
  // The attack is read from heroInfo at the hit frame, so a blow uses the current value rather
  // than the one at the press.
  FindTargetAndAtk(heroData ? heroData->heroInfo->atk : 0, false);
  if (heroSound) PlayClip(heroSound->normalAtk, true);
}

void ACTHeroAttack::Event_MakeNormalAtk_2() {
  LogBlow(2);
  FindTargetAndAtk(heroData ? heroData->heroInfo->atk : 0, false);
  if (heroSound) PlayClip(heroSound->normalAtk, true);
}

// Only the sound of the third step: its blow is struck by Event_MakeNormalAtk_3_01. With an empty
// list there is nothing to index, so it returns before the random pick.
void ACTHeroAttack::Event_MakeNormalAtk_3() {
  if (!heroSound || heroSound->bigAtk.empty()) return;
  int pick = eng::Random::Range(0, static_cast<int>(heroSound->bigAtk.size()));
  PlayClip(heroSound->bigAtk[pick], false);
}

void ACTHeroAttack::Event_MakeNormalAtk_3_01() {
  if (!heroData) return;
  // The widened reach is for this blow only, whatever the blow runs into.
  struct RestoreReach {
    ACTHeroData& stats;
    ~RestoreReach() { stats.ResetAtkDis(); }
  } restore{*heroData};
  LogBlow(3);
  // Only the depth limit grows, by 0.5: a limit of 0.3 would become 0.8 for this search. The
  // straight-line limit dis_atk_min still applies, so the extra depth counts only inside that
  // radius. The guard is declared above, so the reach is restored even if the search throws.
  heroData->PlusAtkDis(0, kLastStepDepthPlus);
  FindTargetAndAtk(heroData->heroInfo->atk, true);
}

// One line per combo blow struck, whether it reaches anyone or not (each reached target adds
// its "hit" line).
void ACTHeroAttack::LogBlow(int step) {
  eng::log::Event("attack", {{"step", std::to_string(step)}});
}

void ACTHeroAttack::Event_Skill1_01() {
  if (heroSound) PlayClip(heroSound->skill1_air, true);
}

void ACTHeroAttack::Event_Skill1_02() {
  if (heroSound) PlayClip(heroSound->skill3_feng, true);
  // The damage is fixed at the throw: a later change to the stats is not passed on to a volume
  // already in flight.
  ThrowSkillVolume(skill1EffectPrefab, heroData ? heroData->skill1Atk : 0, VolumeHit::Skill1);
}

void ACTHeroAttack::Event_Skill2_01() {
  TintScenery(kSkill2Tint);
  if (heroSound) PlayClip(heroSound->skill2_air, true);
}

// No volume is thrown here. Skill 2's hits arrive through the subscription made in
// Skill2EffectDataBind.
void ACTHeroAttack::Event_Skill2_02() {
  if (heroSound) PlayClip(heroSound->skill2_feng, true);
}

void ACTHeroAttack::Event_Skill3_01() {
  if (heroSound) PlayClip(heroSound->skill3_air, true);
  TintScenery(kSkill3Tint);
}

void ACTHeroAttack::Event_Skill3_02() {
  if (heroSound) PlayClip(heroSound->skill3_feng, true);
  ThrowSkillVolume(skill3EffectPrefab, heroData ? heroData->skill3Atk : 0, VolumeHit::Skill3);
}

// The clip's number is used as a horizontal speed along the facing, not as a distance, and the
// vertical speed is cleared.
void ACTHeroAttack::SetMoveForward(float dis) {
  if (!hero || !hero->rigidbody()) return;
  hero->rigidbody()->setVelocity({Sign(hero->driction) * dis, 0});
}

// Called from the clips to return the request to 0; otherwise the last step asked for would remain
// set in the animator.
void ACTHeroAttack::ResetAttack() {
  if (eng::Animator* a = Anim()) a->SetInteger(AnimaParams::atk, 0);
}

void ACTHeroAttack::ResetSkill() {
  if (eng::Animator* a = Anim()) a->SetInteger(AnimaParams::skill, 0);
}

void ACTHeroAttack::PlayClip(const std::shared_ptr<eng::AudioClip>& clip, bool breakCurSound) {
  if (heroSound && clip) heroSound->PlaySound(clip, breakCurSound);
}

void ACTHeroAttack::TintScenery(eng::Color color) {
  if (Map* map = Map::Instance()) map->SetBgColor(color, kTintSeconds);
}

// ---- normal blows ----

// Every enemy around the hero or on the side it faces is tried, so one blow can hit several;
// then at most one cask breaks. Enemies placed but not shown yet are not there to hit.
void ACTHeroAttack::FindTargetAndAtk(int atkPoint, bool isBigDamage) {
  if (CharacterManager* registry = CharacterManager::Instance()) {
    // A blow may kill, and a dying enemy leaves the list: walk a copy.
    const std::vector<eng::ObjectRef> enemies = registry->GetEnemyList();
    for (const eng::ObjectRef& ref : enemies) {
      eng::GameObject* enemy = ref.get();
      if (!enemy || !enemy->activeInHierarchy()) continue;
      // The side is tested first, then MakeAtk measures the actual reach, so being a candidate
      // does not yet mean being hit.
      if (IsCandidate(enemy->transform())) MakeAtk(*enemy, atkPoint, isBigDamage);
    }
  }
  BreakFirstCaskInReach();
}

// With the hero at x 2.0 facing right, an enemy at 1.6 is 0.4 away and counts although it is
// behind; one at 1.4 is 0.6 away and does not. Without a hero component the facing is taken as
// right.
bool ACTHeroAttack::IsCandidate(const eng::Transform& enemy) const {
  float hx = mTransform->position().x;
  float ex = enemy.position().x;
  if (std::fabs(hx - ex) < kAroundReach) return true;
  return hero && hero->driction == ActorDriction::Left ? ex <= hx : ex >= hx;
}

// Within reach of the pivot, both bounds included. The spark and the combo follow also when
// the victim's hit gate refused the blow.
void ACTHeroAttack::MakeAtk(eng::GameObject& enemy, int atkPoint, bool isBigDamage) {
  if (!heroData) return;
  eng::Vec3 pivot = heroData->m_Pivot();
  eng::Vec3 at = enemy.transform().position();
  // Two limits apply: the distance in the plane, then the vertical gap alone, which keeps a blow
  // from reaching too far across the strip's depth.
  if (Distance2D(pivot, at) > heroData->dis_atk_min) return;
  if (std::fabs(pivot.y - at.y) > heroData->dis_atk_min_y) return;
  Actor* victim = enemy.GetComponent<Actor>();
  // A dead enemy returns before HitOn, so striking a body gives no spark and no combo hit.
  if (!victim || victim->isDead) return;
  if (isBigDamage) {
    victim->TakeBigDamage(gameObject(), atkPoint);
  } else {
    victim->TakeDamage(gameObject(), atkPoint);
  }
  HitOn(enemy, isBigDamage);
}

void ACTHeroAttack::BreakFirstCaskInReach() {
  ItemManager* items = ItemManager::Instance();
  if (!items) return;
  // A local copy, so the loop does not depend on what breaking a cask does to the manager's list.
  const std::vector<eng::Ref<Casks>> casks = items->GetCasksList();
  for (const eng::Ref<Casks>& ref : casks) {
    Casks* cask = ref.get();
    if (!cask || !cask->gameObject().activeInHierarchy() || !CaskInReach(cask->transform()))
      continue;
    cask->Breake();
    return;  // one cask per blow
  }
}

// Strictly ahead and strictly within reach: a cask exactly at the reach stays whole.
bool ACTHeroAttack::CaskInReach(const eng::Transform& cask) const {
  if (!heroData) return false;
  float hx = mTransform->position().x;
  eng::Vec3 at = cask.position();
  // Unlike enemies, casks get no kAroundReach allowance: one just behind the hero is left alone.
  bool ahead = hero && hero->driction == ActorDriction::Left ? at.x < hx : at.x > hx;
  eng::Vec3 pivot = heroData->m_Pivot();
  return ahead && Distance2D(pivot, at) < heroData->dis_atk_min &&
         std::fabs(pivot.y - at.y) < heroData->dis_atk_min_y;
}

void ACTHeroAttack::HitOn(eng::GameObject& object, bool big) {
  eng::Vec3 at = object.transform().position() + eng::Vec3(0, kSparkRise, 0);
  eng::Prefabs::Instantiate(big ? bigHitOnEffect : hitOnEffect, at, {0, FacingYaw(), 0});
  // The counter is looked up on the first hit that needs it and tried again while it is not found;
  // until then hits simply go uncounted.
  comboCounter_.ResolveIfMissing();
  if (comboCounter_) comboCounter_->AddCombo();
  if (MainCamera* camera = MainCamera::Instance()) camera->ShakeZoom();
  // Outside the attack state this stays silent, which is why OnVolumeHit plays the sound for skill
  // 3 itself.
  if (heroSound && hero && hero->IsCurrentActorState(ActorAnimaState::Attack))
    heroSound->PlaySound(heroSound->hitOn, kHitSoundCount);
}

// ---- skill volumes ----

float ACTHeroAttack::FacingYaw() const {
  // Half a turn about the vertical axis makes sparks and thrown volumes face left.
  return hero && hero->driction == ActorDriction::Left ? 180.0f : 0.0f;
}

void ACTHeroAttack::ThrowSkillVolume(const std::string& prefab, int atkPoint, VolumeHit onHit) {
  eng::GameObject* from = atkPos.get();
  // A hero set up without the attack point fails loudly here instead of throwing a volume from a
  // wrong place.
  if (!from) throw eng::Fault("the hero has no '" + std::string(kAtkPosName) + "' to throw from");
  eng::GameObject& thrown =
      eng::Prefabs::Instantiate(prefab, from->transform().position(), {0, FacingYaw(), 0});
  auto* volume = thrown.GetComponent<SkillEffect>();
  if (!volume) throw eng::Fault("the skill template '" + prefab + "' has no hit volume");
  volume->SetAtkPoint(atkPoint);
  // The handler lives as long as the volume, which may outlive the hero (the scene ends while
  // it flies): it holds the hero's attack weakly.
  eng::Ref<ACTHeroAttack> self = this;
  volume->OnTriggerEventHandle.Bind([self, onHit](eng::GameObject& touched) {
    if (ACTHeroAttack* attack = self.get()) attack->OnVolumeHit(onHit, touched);
  });
}

// Deals no damage itself: the volume was given its attack points beforehand, and this adds only
// the effects of a hit.
void ACTHeroAttack::OnVolumeHit(VolumeHit which, eng::GameObject& touched) {
  // Skill1HitOn and Skill2HitOn: the hit; Skill3HitOn adds the hit sound.
  HitOn(touched, which == VolumeHit::Skill3);
  if (which == VolumeHit::Skill3 && heroSound) PlayClip(heroSound->hitOn, true);
}

}  // namespace wf
