#pragma once

#include <functional>
#include <string>

namespace wf {

// The parts the play scene (scene 3) is built from, in build order. Each folder of the game
// registers its own parts from a static initialiser in a file of its own, as templates are, so a
// new subsystem adds its file (and, here, its place) instead of editing the scene builder:
//
//   const bool registered = PlayParts::Register(PlayPart::HeroHud, "hero HUD", BuildHeroHud);
//
// The order matters. The HUD's layers draw in sibling order, so what is built later draws over
// what is built earlier; the HUD is hidden before the level's managers are made (the level
// controller shows it); and the managers exist before the controller, whose creation sets the
// level up in this order: config, pool and registry, hero, enemy manager, music, map. A part
// that needs the controller's work (the timer, which shows the level's time) comes after it.
enum class PlayPart {
  Camera = 100,            // "Main Camera" (level)
  HudRoot = 200,           // "Canvas" and "Canvas/UI" (ui)
  FightHud = 210,          // "Canvas/UI/fightGameObject": clock, purse, go arrows (ui)
  FightCounters = 215,     // the combo and enemy counters on the fight HUD (ui)
  FightStartBanner = 217,  // "Canvas/UI/fightGameObject/fightStart", the FIGHT! call (ui)
  HeroHud = 220,           // the hit flash, the HP and MP bars, the stick (hero)
  EnemyHud = 225,          // "Canvas/BarManager", the boss bar, warning and dialogue (enemies)
  CourseBackdrop = 230,    // "Canvas/UI/courseBg", the course's banner over the fight (ui)
  PausePanel = 240,        // "Canvas/UI/pausePanel" and its button (ui)
  PauseSettings = 245,     // the pause panel's sound and music switches and stick choice (ui)
  Knapsack = 250,          // "Canvas/UI/Knapsack", its button "btn_Shop", the quick slots (ui)
  ReviveWindow = 252,      // "Canvas/UI/UIShowVedioWindow", the revive offer (ui)
  ResultScreen = 255,      // "Canvas/UI/UIGameReslut", over every screen but the notice (ui)
  CourseWindow = 258,    // "Canvas/UI/courseWindow", the course's tip boxes, over the knapsack (ui)
  Notice = 260,          // the notice over every screen of the HUD (ui)
  HudHidden = 290,       // the HUD waits for the level controller (ui)
  Config = 300,          // "MyConfig" (common, made by level)
  HeroRecord = 310,      // "HeroInfoManager" (level)
  SkillCatalogue = 315,  // "SkillManager": the hero's stats and skill buttons read it (ui)
  Spawner = 320,         // "SpawnManager" with the object pool (level)
  Items = 325,           // "ItemManager" with the potions a cask holds (items)
  Registry = 330,        // "CharacterManager" (level)
  Layout = 340,          // "LoadLevelXml": knows the level before the controller asks (level)
  Enemies = 350,         // "EnemyManager" and "BossChanllengeManager" (enemies)
  LevelController = 400,  // "GameManager", wired to the HUD, sets the level up (level)
  LevelTimer = 410,       // "TimeManager" (level)
  FightStart = 415,       // "FightHelper": plays FIGHT! once the level first runs (ui)
  LevelSettings = 420,    // the switches on the controller's channels, focus pause, stick look (ui)
  PlayerSettings = 430,   // the player's layout on the HUD, key prompts, the pause key, the
                          // settings screen behind the pause panel's gear (ui)
};

class PlayParts {
 public:
  using Builder = std::function<void()>;

  static bool Register(PlayPart part, const std::string& name, Builder builder);
  // Builds every registered part into the current world, in the order of PlayPart (parts of
  // one place by name).
  static void BuildAll();
};

}  // namespace wf
