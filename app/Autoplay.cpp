#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/GameStart.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiPath.h"
#include "game/actors/ActorMap.h"
#include "game/common/GameSetting.h"
#include "game/enemies/ACTEnemy.h"
#include "game/enemies/ChatWindow.h"
#include "game/hero/ACTHero.h"
#include "game/hero/ACTHeroAttack.h"
#include "game/hero/ACTHeroData.h"
#include "game/hero/HeroControl2D.h"
#include "game/hero/SkillShortcut2D.h"
#include "game/items/Coin.h"
#include "game/items/Drug.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackItem.h"

namespace app {
namespace {

using Key = eng::Input::Key;

constexpr Key kLeft = SDL_SCANCODE_LEFT;
constexpr Key kRight = SDL_SCANCODE_RIGHT;
constexpr Key kUp = SDL_SCANCODE_UP;
constexpr Key kDown = SDL_SCANCODE_DOWN;
constexpr Key kAttack = SDL_SCANCODE_J;
constexpr Key kDodge = SDL_SCANCODE_H;
constexpr Key kSkillKeys[3] = {SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O};

// Another enemy becomes the target when it is this much nearer than the one fought.
constexpr float kKeepTarget = 0.6f;
// A combo press every this many frames: quick enough to chain the three steps.
constexpr int kComboFrames = 7;
// The hero's blows reach further than the enemies' own: it fights from this far in front of its
// target, on the same depth within the slack, out of reach of most of their blows.
constexpr float kFightDistance = 1.9f;
constexpr float kFightSlackX = 0.3f;
constexpr float kLaneSlack = 0.12f;
// A blow lands within this distance along the strip and across the band.
constexpr float kReachX = 2.3f;
constexpr float kReachY = 0.45f;
// A soldier this near is in reach of its own blows: the hero steps back. A boss is not
// stepped back from: it runs after the hero as fast as it walks, and a blow that lands every
// time its flinch ends keeps it from striking back (its moves are dodged instead).
constexpr float kTooNear = 1.3f;
constexpr float kBossDistance = 2.2f;
// Stepping back that gains nothing for this many frames: the hero holds its ground this long.
constexpr int kBackingFrames = 8;
constexpr int kHoldGroundFrames = 90;
// Skills are cast at a target this near, at most this often.
constexpr float kCastReach = 2.0f;
constexpr int kCastFrames = 45;
// A boss's skill reaches this far along the strip, its blow this far; both this far across.
constexpr float kSkillReach = 3.6f;
constexpr float kBlowReach = 1.6f;
constexpr float kSkillLane = 1.0f;
// A roll is pressed this long before the moment, so that its hit-proof time (0.33 s) has begun.
constexpr float kRollLead = 0.07f;
// A wind-up is dodged early in the move, once; the hero rolls and walks away this long.
constexpr float kWindUpEnd = 0.5f;
constexpr int kDodgeFrames = 25;
constexpr int kEvadeFrames = 40;
// Coins and potions nearer than this are picked up while nobody is close, and this near with
// an enemy close.
constexpr float kPickupReach = 4.0f;
constexpr float kPickupNear = 1.2f;
// The hero takes what lies this far off the floor it walks on.
constexpr float kGrasp = 0.35f;
constexpr float kEnemyNear = 3.0f;
// Walking that gains less than this over kStuckFrames is blocked (a cask): hit and sidestep.
constexpr float kStuckGain = 0.05f;
constexpr int kStuckFrames = 30;
constexpr int kSidestepFrames = 20;
// Menus are tapped at most this often; the result screen is read this long before Continue.
constexpr int kMenuTapFrames = 30;
constexpr int kResultFrames = 150;
constexpr int kChatFrames = 18;
constexpr int kReviveFrames = 30;
// A potion is drunk below this part of the hero's HP, at most this often (its glow, the bar).
constexpr float kLowHealth = 0.35f;
constexpr int kDrinkFrames = 90;
// The knapsack is visited in a fight at most this often.
constexpr int kVisitFrames = 240;
const char* const kQuickSlotPath = "Canvas/UI/fightGameObject/ShortCut/grid";
constexpr int kQuickSlots = 3;

const char* const kWinContinue = "Canvas/UI/UIGameReslut/winPanel/btn_continue";
const char* const kLoseRetry = "Canvas/UI/UIGameReslut/losePanel/btn_restart";
const char* const kLoseContinue = "Canvas/UI/UIGameReslut/losePanel/btn_continue";
const char* const kReviveButtons[] = {"Canvas/UI/UIShowVedioWindow/panel/btn_revive",
                                      "Canvas/UI/UIShowVedioWindow/panel/btn_watch",
                                      "Canvas/UI/UIShowVedioWindow/panel/btn_retry"};
// A level lost this often in a row is left for the next one, when it is open.
constexpr int kRetries = 2;
// The level select shows its levels in stages of a few; the bot looks a tile up by trying them.
constexpr int kMostStages = 8;

// Where a fighter stands: a body knocked into the air stands over its shadow, on the lane it
// left and falls back to.
eng::Vec2 Standing(const wf::Actor& actor) {
  const eng::Vec2 at = actor.transform().position().xy();
  return actor.IsFlying() ? eng::Vec2{at.x, actor.FlightFloor().y} : at;
}

std::string Fixed(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

}  // namespace

// Bosses whose skill strikes what its volume meets, once each time: the moments it comes on, as
// parts of the skill's clip (the Ox's shockwave at 4 of 8 frames, the Crane's kick at 2 of 6,
// the Queen's storm at 2 and 6 of 11), and the clip's seconds. Their skills are rolled through
// at those moments. The Monk's orb leaves his palms at 4 of 10 frames and flies on at 5 a
// second: it reaches a hero at the distance the bot fights him from (2.2) about 0.15 s later.
struct Autoplay::Strikes {
  int boss;
  float seconds;
  std::array<float, 2> at;
  int count;
};

// The strikes of the boss's skill; nullptr when its skill is not rolled through.
const Autoplay::Strikes* Autoplay::SkillStrikes(int boss) {
  constexpr float kOrbReaches = (4.0f / 9 + 0.15f) / (10.0f / 9);
  static constexpr Strikes kTimedSkills[] = {{2001, 8.0f / 9, {4.0f / 8, 0}, 1},
                                             {2002, 6.0f / 10, {2.0f / 6, 0}, 1},
                                             {2003, 10.0f / 9, {kOrbReaches, 0}, 1},
                                             {2004, 11.0f / 11, {2.0f / 11, 6.0f / 11}, 2}};
  for (const Strikes& timed : kTimedSkills) {
    if (timed.boss == boss) return &timed;
  }
  return nullptr;
}

// The enemy fought: where it stands and what it does.
struct Autoplay::Target {
  eng::GameObject* object = nullptr;
  wf::ACTEnemy* enemy = nullptr;
  eng::Vec2 at;
  float dx = 0;  // target minus hero, along the strip
  float dy = 0;  // and across the band
};

Autoplay::Autoplay(int levels) : levels_(levels) {}

void Autoplay::Frame() {
  ++frame_;
  wanted_.clear();
  if (!done_) {
    const int scene = eng::Scenes::ActiveSceneId();
    if (scene == wf::GameSetting::level_play && AutoplayCourse::Runs()) {
      // The course's own knapsack lessons are this level's visit.
      if (wf::GameManager* level = wf::GameManager::Instance())
        visitedLevel_ = &level->gameObject();
      course_.Frame(finger_);
    } else if (scene == wf::GameSetting::level_play) {
      Fight();
    } else {
      levelEndFrame_ = -1;
      Menu(scene);
    }
  }
  ApplyKeys();
}

void Autoplay::Finish() const {
  eng::log::Event("autoplay.summary", {{"levels", std::to_string(played_)},
                                       {"won", std::to_string(won_)},
                                       {"lost", std::to_string(lost_)},
                                       {"frames", std::to_string(frame_)},
                                       {"faults", std::to_string(eng::log::FaultCount())}});
}

// The screens before a fight: each waits for its own button.
void Autoplay::Menu(int scene) {
  if (frame_ - lastMenuTap_ < kMenuTapFrames) return;
  if (scene == wf::GameSetting::level_mainMenu) {
    if (TapUi("Canvas/UI/btn_start")) Log("menu", "start");
  } else if (scene == wf::GameSetting::level_select) {
    if (nextLevel_ >= 0 && !tileChosen_) {
      for (int stage = 0; stage < kMostStages && !tileChosen_; ++stage) {
        const std::string tile =
            "Canvas/UI/stage_" + std::to_string(stage) + "/level_" + std::to_string(nextLevel_);
        if (TapUi(tile)) {
          tileChosen_ = true;
          Log("menu", "level " + std::to_string(nextLevel_));
        }
      }
      if (tileChosen_) return;
    }
    if (TapUi("Canvas/UI/btn_challenge")) {
      tileChosen_ = false;
      Log("menu", "challenge");
    }
  }
}

void Autoplay::Fight() {
  wf::GameManager* level = wf::GameManager::Instance();
  if (!level) return;
  if (level->gameState != wf::GameState::Gaming) {
    AfterLevel(level->gameState == wf::GameState::Wined);
    return;
  }
  levelEndFrame_ = -1;  // a level under way (a retry stays in the play scene)
  if (Chat() || Revive() || VisitKnapsack(*level)) return;
  wf::CharacterManager* registry = wf::CharacterManager::Instance();
  wf::ACTHero* hero = registry ? registry->currentACTHero.get() : nullptr;
  // The hero takes no orders while the level is held (a challenge boss walks on and off).
  if (!hero || hero->isDead || !wf::GameSetting::isGame) return;
  const eng::Vec2 at = Standing(*hero);

  Target nearest;
  float best = std::numeric_limits<float>::max();
  int left = 0;  // the enemies still to beat, shown or not: the HUD's counter
  for (const eng::ObjectRef& ref : registry->GetEnemyList()) {
    eng::GameObject* object = ref.get();
    wf::ACTEnemy* enemy = object ? object->GetComponent<wf::ACTEnemy>() : nullptr;
    if (!enemy || enemy->isDead || enemy->isChallenge) continue;
    ++left;
    if (!object->activeInHierarchy()) continue;
    const eng::Vec2 e = Standing(*enemy);
    // Depth counts double: walking across the band is slower than along it.
    const float cost = std::fabs(e.x - at.x) + 2 * std::fabs(e.y - at.y);
    // The enemy fought stays the target until another is clearly nearer: a hero that turns
    // between two neighbours at every step lands nothing.
    const float kept = object == target_.get() ? cost * kKeepTarget : cost;
    if (kept < best) {
      best = kept;
      nearest = {object, enemy, e, e.x - at.x, e.y - at.y};
    }
  }
  bossNear_ = BossWithin(at, kSkillReach);
  if (Dodge(at)) return;
  const bool enemyNear = nearest.object && std::fabs(nearest.dx) < kEnemyNear;
  Drink(enemyNear);
  // With an enemy close only what lies a step away is picked up: a boss that follows the
  // hero everywhere would keep every coin of the stage on the ground.
  if (std::optional<eng::Vec2> item = Pickup(at, enemyNear ? kPickupNear : kPickupReach)) {
    WalkTo(at, *item, 0.15f, 0.1f);
    Unstick(at, !wanted_.empty());
    return;
  }
  if (!nearest.object) {
    if (left == 0) return;  // the last one is down: the win comes
    // Nobody in view: on to the right, where the next ones stand.
    Hold(kRight);
    Unstick(at, true);
    return;
  }
  NoteTarget(nearest);
  // A boss's moves reach further: the hero walks up to it from further off, and fights it one
  // blow at a time, so that it is free to walk away when the boss starts a move.
  const bool boss = nearest.enemy->enemyType == wf::ACTEnemyType::Boss;
  const float side = nearest.dx >= 0 ? -1.0f : 1.0f;  // the hero stands on the near side
  const eng::Vec2 spot{nearest.at.x + side * (boss ? kBossDistance : kFightDistance), nearest.at.y};
  const bool inReach = std::fabs(nearest.dx) < kReachX && std::fabs(nearest.dy) < kReachY;
  // A hero against the strip's end cannot step back: it stands its ground for a while.
  if (holdGround_ > 0) --holdGround_;
  if (inReach && (boss || std::fabs(nearest.dx) >= kTooNear || holdGround_ > 0)) {
    Attack(nearest);
    return;
  }
  // A body knocked away comes back on its own: chased, it draws the hero on along the strip
  // into the next enemies before these are down. The hero only lines up on its lane.
  const bool flying = nearest.enemy->IsFlying();
  WalkTo(at, flying ? eng::Vec2{at.x, spot.y} : spot, kFightSlackX, kLaneSlack);
  if (inReach && wanted_.empty()) Attack(nearest);
  if (inReach && !wanted_.empty() && std::fabs(at.x - lastHero_.x) < 0.01f &&
      ++backingFrames_ > kBackingFrames) {
    holdGround_ = kHoldGroundFrames;
    backingFrames_ = 0;
  }
  Unstick(at, !wanted_.empty());
}

// The outcome is on screen: read it for a while, then on to the next level or the end.
void Autoplay::AfterLevel(bool won) {
  if (levelEndFrame_ < 0) {
    levelEndFrame_ = frame_;
    ++played_;
    won ? ++won_ : ++lost_;
    lossesInARow_ = won ? 0 : lossesInARow_ + 1;
    const int level = wf::GameSetting::curLevelId;
    Log("level", "id=" + std::to_string(level) + " result=" + (won ? "won" : "lost"));
    const int count = LevelCount();
    const bool moveOn = won || lossesInARow_ > kRetries;
    nextLevel_ = count > 0 ? (moveOn ? (level + 1) % count : level) : -1;
    if (!won && moveOn) lossesInARow_ = 0;
  }
  if (frame_ - levelEndFrame_ < kResultFrames) return;
  if (played_ >= levels_) {
    done_ = true;
    return;
  }
  if (frame_ - lastMenuTap_ < kMenuTapFrames) return;
  const bool retry = !won && nextLevel_ == wf::GameSetting::curLevelId;
  if (retry ? TapUi(kLoseRetry) : TapUi(won ? kWinContinue : kLoseContinue)) {
    Log("menu", retry ? "try again" : "continue");
  }
}

// A boss's dialogue: its pages turn with J.
bool Autoplay::Chat() {
  wf::ChatWindow* chat = wf::ChatWindow::Instance();
  if (!chat || !chat->isChat) return false;
  if (Every(kChatFrames)) Tap(kAttack);
  return true;
}

// The revive offer: watch the advert, then revive; the window's own buttons say which is up.
bool Autoplay::Revive() {
  std::string why;
  if (!eng::UiPath::Centre("Canvas/UI/UIShowVedioWindow/panel", &why)) return false;
  if (frame_ - lastRevive_ >= kReviveFrames) {
    for (const char* button : kReviveButtons) {
      if (TapUi(button)) {
        lastRevive_ = frame_;
        const std::string path = button;
        Log("revive", path.substr(path.rfind('/') + 1));
        break;
      }
    }
  }
  return true;
}

// At the start of each level (a retry is a new start), when its dialogue is over; and again
// in the fight (it pauses the level) once the coins picked up pay twice for what the last
// visit would have bought next (not after every coin: each visit takes the player's time),
// or a potion picked up would go onto a quick slot.
bool Autoplay::VisitKnapsack(wf::GameManager& level) {
  const bool start = visitedLevel_.get() != &level.gameObject();
  if (!knapsack_.Visiting() && (start || VisitAgain(level))) {
    visitedLevel_ = &level.gameObject();
    lastVisit_ = frame_;
    knapsack_.Begin();
    Log("knapsack", "visit coins=" + std::to_string(level.myMoney));
  }
  if (!knapsack_.Visiting()) return false;
  knapsack_.Frame(finger_);
  return true;
}

// Whether the fight is worth pausing for another visit (the pack's slots are read only when the
// purse is not reason enough). A visit that gave up is not made again in that level: it would
// give up again.
bool Autoplay::VisitAgain(const wf::GameManager& level) const {
  if (knapsack_.GaveUp() || evadeFrames_ > 0 || finger_.Busy()) return false;
  if (frame_ - lastVisit_ < kVisitFrames) return false;
  const int price = knapsack_.NextPrice();
  return (price > 0 && level.myMoney >= 2 * price) || AutoplayKnapsack::PotionToSlot();
}

// A potion from a quick slot: health when HP runs low, spirit when MP is short of every
// skill on a button while a boss is near or another enemy is close.
bool Autoplay::Drink(bool enemyNear) {
  if (frame_ - lastDrink_ < kDrinkFrames || finger_.Busy()) return false;
  wf::ACTHeroData* stats = wf::CharacterManager::Instance()->currentHeroData.get();
  wf::HeroControl2D* control = wf::HeroControl2D::Instance();
  if (!stats || !stats->heroInfo || stats->heroInfo->hp <= 0) return false;
  std::string kind;
  if (stats->hp() < kLowHealth * static_cast<float>(stats->heroInfo->hp)) {
    kind = "hp";
  } else if (control && (bossNear_ || enemyNear)) {
    const int costs[3] = {stats->skill1CostMp, stats->skill2CostMp, stats->skill3CostMp};
    bool anySkill = false;
    bool affordable = false;
    for (int skill = 0; skill < 3; ++skill) {
      wf::SkillShortcut2D* shortcut = control->Shortcut(skill);
      if (!shortcut || shortcut->isEmpty) continue;
      anySkill = true;
      affordable = affordable || stats->canSkill(costs[skill]);
    }
    if (anySkill && !affordable) kind = "mp";
  }
  if (kind.empty()) return false;
  for (int slot = 0; slot < kQuickSlots; ++slot) {
    const std::string path =
        kQuickSlotPath + std::to_string(wf::UIPackGrid::kFirstQuickSlot + slot);
    eng::GameObject* object = eng::GameObject::Find(path);
    wf::UIPackGrid* grid = object ? object->GetComponent<wf::UIPackGrid>() : nullptr;
    wf::UIPackItem* icon = grid && !grid->IsEmpty() ? grid->Icon() : nullptr;
    if (!icon || icon->type != kind) continue;
    if (!TapUi(path + "/" + wf::UIPackItem::kCloneName)) continue;
    lastDrink_ = frame_;
    Log("drink", kind + " potion=" + std::to_string(icon->id) + " hp=" +
                     std::to_string(stats->GetHP()) + " mp=" + std::to_string(stats->GetMP()));
    return true;
  }
  return false;
}

void Autoplay::Attack(const Target& target) {
  wf::CharacterManager* registry = wf::CharacterManager::Instance();
  wf::ACTHero* hero = registry->currentACTHero.get();
  const bool facing = (target.dx >= 0) == (hero->driction == wf::ActorDriction::Right) ||
                      std::fabs(target.dx) < wf::ACTHeroAttack::kAroundReach;
  if (!facing) {
    Tap(target.dx >= 0 ? kRight : kLeft);
    return;
  }
  CastSkill(target);
  // Near a boss, and at a body in the air, a press waits for the blow before to end: a queued
  // combo step would hold the hero in place when the boss starts a move, and its second blow
  // meets the closed hit gate of a body the first one just struck, where a fresh first blow
  // lands once the gate opens again. A soldier on its feet gets the whole combo, whose last
  // blow knocks it away and gives the hero room.
  const bool single = bossNear_ || target.enemy->IsFlying();
  if (single && hero->IsCurrentActorState(wf::ActorAnimaState::Attack)) return;
  if (frame_ - lastAttack_ >= kComboFrames) {
    Tap(kAttack);
    lastAttack_ = frame_;
  }
}

// A boss that winds up a skill with the hero in front of it, or a blow with the hero in its
// reach. From a skill, whose blow comes late and reaches far, the hero walks away along the
// strip and across the band while it lasts, and rolls as each of its strikes comes on; from a
// blow it turns away and rolls at once (proof against hits while it rolls, but standing a
// moment after it).
bool Autoplay::Dodge(eng::Vec2 hero) {
  wf::CharacterManager* registry = wf::CharacterManager::Instance();
  if (evadeFrames_ > 0) {
    --evadeFrames_;
    Hold(evadeKey_);
    Hold(evadeLaneKey_);
    const bool facingAway =
        (evadeKey_ == kRight) == (registry->currentACTHero->driction == wf::ActorDriction::Right);
    if (strikes_) {
      RollThrough();
    } else if (!rolled_ && facingAway && evadeRolls_) {
      Tap(kDodge);
      rolled_ = true;
    }
    return true;
  }
  if (frame_ - lastDodge_ < kDodgeFrames) return false;
  for (const eng::ObjectRef& ref : registry->GetEnemyList()) {
    eng::GameObject* object = ref.get();
    if (!object || !object->activeInHierarchy()) continue;
    wf::ACTEnemy* enemy = object->GetComponent<wf::ACTEnemy>();
    if (!enemy || enemy->isDead || enemy->enemyType != wf::ACTEnemyType::Boss) continue;
    const eng::Vec2 e = Standing(*enemy);
    const float dx = std::fabs(e.x - hero.x);
    if (std::fabs(e.y - hero.y) > kSkillLane) continue;
    const bool skill = enemy->IsCurrentActorState(wf::ActorAnimaState::Skill) && dx < kSkillReach;
    const bool blow = enemy->IsCurrentActorState(wf::ActorAnimaState::Attack) && dx < kBlowReach;
    if ((!skill && !blow) || enemy->GetCurrentAnimaNormaliziedTime() > kWindUpEnd) continue;
    evadeKey_ = e.x >= hero.x ? kLeft : kRight;
    evadeLaneKey_ = hero.y >= e.y ? kUp : kDown;
    evadeFrames_ = skill ? kEvadeFrames : kEvadeFrames / 2;
    rolled_ = false;
    // A skill reaches too far to walk out of in time: its strikes are rolled through.
    strikes_ = skill ? SkillStrikes(enemy->EnemyData().enemyId) : nullptr;
    striking_ = object;
    nextStrike_ = 0;
    evadeRolls_ = !strikes_;
    lastDodge_ = frame_;
    Log("dodge", "boss=" + std::to_string(enemy->EnemyData().enemyId) +
                     (skill ? " skill" : " blow") + " dx=" + Fixed(e.x - hero.x) +
                     " dy=" + Fixed(e.y - hero.y));
    return Dodge(hero);  // the evasion's first frame
  }
  return false;
}

// The roll's hit-proof time takes in each moment the skill's volume comes on: it strikes what
// it meets then, once. Moments already past are let go.
void Autoplay::RollThrough() {
  wf::ACTEnemy* boss = striking_ ? striking_->GetComponent<wf::ACTEnemy>() : nullptr;
  if (!boss || !boss->IsCurrentActorState(wf::ActorAnimaState::Skill)) {
    strikes_ = nullptr;
    return;
  }
  const float t = boss->GetCurrentAnimaNormaliziedTime();
  const float lead = kRollLead / strikes_->seconds;
  while (nextStrike_ < strikes_->count && t > strikes_->at[nextStrike_]) ++nextStrike_;
  if (nextStrike_ >= strikes_->count || t < strikes_->at[nextStrike_] - lead) return;
  Tap(kDodge);
  ++nextStrike_;
}

bool Autoplay::BossWithin(eng::Vec2 hero, float distance) const {
  for (const eng::ObjectRef& ref : wf::CharacterManager::Instance()->GetEnemyList()) {
    eng::GameObject* object = ref.get();
    if (!object || !object->activeInHierarchy()) continue;
    wf::ACTEnemy* enemy = object->GetComponent<wf::ACTEnemy>();
    if (!enemy || enemy->isDead || enemy->enemyType != wf::ACTEnemyType::Boss) continue;
    if (eng::Vec2::Distance(Standing(*enemy), hero) < distance) return true;
  }
  return false;
}

// The dearest skill whose button is ready and whose MP the hero has.
void Autoplay::CastSkill(const Target& target) {
  if (frame_ - lastCast_ < kCastFrames || std::fabs(target.dx) > kCastReach) return;
  wf::HeroControl2D* control = wf::HeroControl2D::Instance();
  wf::ACTHeroData* stats = wf::CharacterManager::Instance()->currentHeroData.get();
  if (!control || !stats) return;
  const int costs[3] = {stats->skill1CostMp, stats->skill2CostMp, stats->skill3CostMp};
  for (int skill = 2; skill >= 0; --skill) {
    wf::SkillShortcut2D* shortcut = control->Shortcut(skill);
    if (!shortcut || !shortcut->IsReady() || !stats->canSkill(costs[skill])) continue;
    Tap(kSkillKeys[skill]);
    lastCast_ = frame_;
    Log("skill", std::to_string(skill + 1) + " mp=" + std::to_string(stats->GetMP()));
    return;
  }
}

void Autoplay::WalkTo(eng::Vec2 hero, eng::Vec2 spot, float xSlack, float ySlack) {
  if (spot.x > hero.x + xSlack) Hold(kRight);
  if (spot.x < hero.x - xSlack) Hold(kLeft);
  if (sidestepFrames_ > 0) return;
  if (spot.y > hero.y + ySlack) Hold(kUp);
  if (spot.y < hero.y - ySlack) Hold(kDown);
}

// The nearest coin or potion within reach, on the ground, and the spot of the floor where
// the hero takes it. One that lies off the floor (a boss's coins scatter) further than the
// hero's grasp is left: walking at it would get nowhere.
std::optional<eng::Vec2> Autoplay::Pickup(eng::Vec2 hero, float reach) const {
  const wf::ActorMap* map = wf::ActorMap::Current();
  std::optional<eng::Vec2> nearest;
  float best = reach;
  auto consider = [&](const eng::GameObject& item) {
    const eng::Vec2 lies = item.transform().position().xy();
    eng::Vec2 at{lies.x, std::clamp(lies.y, wf::GameSetting::BottomPosY, wf::GameSetting::UpPosY)};
    if (map) at.x = std::clamp(at.x, map->StripLeft(), map->StripRight());
    if (eng::Vec2::Distance(at, lies) > kGrasp) return;
    const float d = eng::Vec2::Distance(at, hero);
    if (d < best) {
      best = d;
      nearest = at;
    }
  };
  for (wf::Coin* coin : eng::World::Instance().FindObjectsOfType<wf::Coin>()) {
    consider(coin->gameObject());
  }
  for (wf::Drug* potion : eng::World::Instance().FindObjectsOfType<wf::Drug>()) {
    consider(potion->gameObject());
  }
  return nearest;
}

// A hero that walks and does not get on is blocked, mostly by a cask: hit it, and step across
// the band for a moment. One that blows, casts, flinches or rolls does not walk meanwhile.
void Autoplay::Unstick(eng::Vec2 hero, bool walking) {
  if (sidestepFrames_ > 0) {
    --sidestepFrames_;
    Hold(sidestepKey_);
    return;
  }
  const wf::ACTHero* actor = wf::CharacterManager::Instance()->currentACTHero.get();
  walking = walking && actor &&
            (actor->IsCurrentActorState(wf::ActorAnimaState::Idle) ||
             actor->IsCurrentActorState(wf::ActorAnimaState::Run));
  const bool gained = eng::Vec2::Distance(hero, lastHero_) >= kStuckGain;
  if (!walking || gained) {
    stuckFrames_ = 0;
    lastHero_ = hero;
    return;
  }
  if (++stuckFrames_ < kStuckFrames) return;
  stuckFrames_ = 0;
  Tap(kAttack);
  sidestepKey_ = sidestepKey_ == kUp ? kDown : kUp;
  sidestepFrames_ = kSidestepFrames;
  Log("stuck", "x=" + Fixed(hero.x) + " y=" + Fixed(hero.y));
}

void Autoplay::NoteTarget(const Target& target) {
  if (target_.get() == target.object) return;
  target_ = target.object;
  Log("target", "enemy=" + std::to_string(target.enemy->EnemyData().enemyId) +
                    " dx=" + Fixed(target.dx) + " dy=" + Fixed(target.dy));
}

void Autoplay::Hold(Key key) {
  wanted_.insert(key);
}

void Autoplay::Tap(Key key) {
  tapped_.insert(key);
}

bool Autoplay::TapUi(const std::string& path) {
  std::string why;
  std::optional<eng::Vec2> at = eng::UiPath::Centre(path, &why);
  if (!at) return false;
  finger_.Tap(*at);
  lastMenuTap_ = frame_;
  return true;
}

// Releases last frame's taps and the keys no longer wanted, then presses the new ones.
void Autoplay::ApplyKeys() {
  for (Key key : lifting_) {
    if (!wanted_.count(key)) eng::Input::KeyEvent(key, false);
  }
  lifting_.clear();
  finger_.Frame();
  for (Key key : held_) {
    if (!wanted_.count(key)) eng::Input::KeyEvent(key, false);
  }
  for (Key key : wanted_) eng::Input::KeyEvent(key, true);
  held_ = wanted_;
  for (Key key : tapped_) {
    if (held_.count(key)) continue;
    eng::Input::KeyEvent(key, true);
    lifting_.insert(key);
  }
  tapped_.clear();
}

bool Autoplay::Every(int frames) const {
  return frame_ % frames == 0;
}

void Autoplay::Log(const std::string& what, const std::string& detail) const {
  eng::log::Event("autoplay", {{"do", what}, {"what", detail}});
}

}  // namespace app
