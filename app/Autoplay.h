#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/AutoplayCourse.h"
#include "app/AutoplayKnapsack.h"
#include "app/AutoplayPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace wf {
class GameManager;
}

namespace app {

// The autoplay bot (`--autoplay`): it plays the hero as a player would, through the same keys
// and taps a player makes, never by calling into the game. Each frame, before the world's tick,
// it looks at what a player sees (the fighters' places and poses, the hero's HP and MP, the
// skill buttons, coins and potions on the ground, the screen that is up) and presses:
//   - on the title screen Start, on the level select the level it plays next and Challenge;
//   - in the Training Yard's course it does what each lesson's hand shows (AutoplayCourse);
//   - as a level starts it visits the knapsack: buys a skill or points as the coins allow,
//     loads its skills and drags potions onto the quick slots (AutoplayKnapsack); it visits
//     again in the fight (the knapsack pauses it) once the coins picked up pay twice for the
//     next point or skill, or a potion picked up would go onto a quick slot;
//   - in a fight it walks to the nearest enemy in view (a body knocked into the air stands
//     over its shadow and is not chased), lines up on its depth, faces it and combos (J; a
//     blow at a time at a boss or a body in the air), casts the dearest ready skill the MP
//     pays for (U I O), dodges (H) a boss's wind-up, walks over coins and potions (with an
//     enemy close only those a step away), breaks a cask that blocks it, drinks a potion from
//     a quick slot when HP runs low (or MP short of every skill with an enemy close), turns
//     the chat's pages, takes the revive, walks on right while nobody is in view and stands
//     still once nobody is left;
//   - on the result screen Continue (Try again after a loss), which leads to the next level.
// It draws no random numbers, so a run with --seed plays the same every time. Each decision
// is logged as an `autoplay` event; `autoplay.summary` ends the run.
class Autoplay {
 public:
  // levels: how many level ends the bot plays to before it is done.
  explicit Autoplay(int levels);

  // Looks and presses; called once a frame before the world's tick.
  void Frame();
  // Whether the bot has played its levels and seen the result screen for a while.
  bool Done() const { return done_; }
  // Logs the summary line (levels played, won, lost, frames, faults and errors logged).
  void Finish() const;

 private:
  struct Target;
  struct Strikes;

  void Menu(int scene);
  void Fight();
  void AfterLevel(bool won);
  bool Chat();
  bool Revive();
  bool VisitKnapsack(wf::GameManager& level);
  bool VisitAgain(const wf::GameManager& level) const;
  bool Drink(bool enemyNear);
  void Attack(const Target& target);
  bool Dodge(eng::Vec2 hero);
  static const Strikes* SkillStrikes(int boss);
  void RollThrough();
  bool BossWithin(eng::Vec2 hero, float distance) const;
  void CastSkill(const Target& target);
  void WalkTo(eng::Vec2 hero, eng::Vec2 spot, float xSlack, float ySlack);
  std::optional<eng::Vec2> Pickup(eng::Vec2 hero, float reach) const;
  void Unstick(eng::Vec2 hero, bool walking);
  void NoteTarget(const Target& target);

  // Keys: held ones stay down until released; a tap is down this frame and up the next.
  void Hold(eng::Input::Key key);
  void Tap(eng::Input::Key key);
  bool TapUi(const std::string& path);
  void ApplyKeys();

  bool Every(int frames) const;
  void Log(const std::string& what, const std::string& detail = {}) const;

  int levels_;
  int played_ = 0;
  int won_ = 0;
  int lost_ = 0;
  int nextLevel_ = -1;  // the level to choose on the level select; -1: the one it offers
  int lossesInARow_ = 0;
  bool tileChosen_ = false;  // the next level's tile was tapped; Challenge follows
  bool done_ = false;
  long long frame_ = 0;
  long long levelEndFrame_ = -1;  // the frame the level's outcome was seen; -1: none yet
  long long lastMenuTap_ = -1000;
  long long lastDodge_ = -1000;
  long long lastCast_ = -1000;
  long long lastAttack_ = -1000;
  long long lastRevive_ = -1000;
  long long lastDrink_ = -1000;
  long long lastVisit_ = -1000;
  const Strikes* strikes_ = nullptr;  // its moments; nullptr: no timed rolls
  int nextStrike_ = 0;
  int evadeFrames_ = 0;
  eng::Input::Key evadeKey_ = SDL_SCANCODE_LEFT;
  eng::Input::Key evadeLaneKey_ = SDL_SCANCODE_UP;
  bool rolled_ = false;
  bool evadeRolls_ = false;
  bool bossNear_ = false;
  int stuckFrames_ = 0;
  int backingFrames_ = 0;
  int holdGround_ = 0;
  int sidestepFrames_ = 0;
  eng::Input::Key sidestepKey_ = SDL_SCANCODE_UP;
  eng::Vec2 lastHero_;
  eng::ObjectRef target_;              // the enemy fought, to log a change of target once
  eng::ObjectRef striking_;            // the boss whose skill's strikes the hero rolls through
  std::set<eng::Input::Key> held_;     // held last frame
  std::set<eng::Input::Key> wanted_;   // to hold this frame
  std::set<eng::Input::Key> tapped_;   // down this frame, up the next
  std::set<eng::Input::Key> lifting_;  // tapped last frame
  AutoplayPointer finger_;
  AutoplayCourse course_;
  AutoplayKnapsack knapsack_;
  eng::ObjectRef visitedLevel_;  // the level whose start had its knapsack visit
};

}  // namespace app
