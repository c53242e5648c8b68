#include "game/level/GameManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenHolder.h"
#include "game/common/Difficulty.h"
#include "game/common/GameSetting.h"
#include "game/common/MyConfig.h"
#include "game/common/PlayHud.h"
#include "game/host/MessageToJava.h"
#include "game/level/CharacterManager.h"
#include "game/level/LevelMapRow.h"
#include "game/level/LevelSaves.h"
#include "game/level/LoadLevelXml.h"
#include "game/level/Map.h"
#include "game/level/SpawnManager.h"

namespace wf {
namespace {

constexpr float kCheckInterval = 1;  // the arrows and the enemy-kill check, every second
constexpr float kWinDelay = 2;       // from the check that finds no enemy to the win
constexpr const char* kMainCamera = "Main Camera";

}  // namespace

// ---- set-up ----

void GameManager::Awake() {
  instance_ = this;
  curLevelId = GameSetting::curLevelId;
  RegisterMethods();
  ResolveCollaborators();
  PlayHud::Show(uiManager, true);
  if (configManager) {
    configManager->Init();
    GameSetting::joystickDynamic = !configManager->isJoyStatic;
    EnterCourse();
  }
  SetUpManagers();
  mEnemyParent = mEnemyManager ? &mEnemyManager.component()->gameObject() : nullptr;
  mCamera = eng::GameObject::Find(kMainCamera);
  music.Load();
  PlayHud::Show(courseWindow, false);
  CreateMap();
}

// The course runs in the Training Yard for as long as the config says it is pending: until the
// knapsack is closed during it. Leaving the level any other way leaves it pending.
void GameManager::EnterCourse() {
  if (!configManager->isCourse || curLevelId != kCourseLevel) return;
  isCourse = true;
  eng::log::Event("course.start", {{"level", std::to_string(curLevelId)}});
}

void GameManager::RegisterMethods() {
  RegisterMethod(kOnCheckGoTips, [this] { arrows.Check(mEnemyParent, mCamera); });
  RegisterMethod(kOnCheckEnemyKill, [this] { OnCheckEnemyKill(); });
  RegisterMethod(kOnDelayedWin, [this] { OnDelayedWin(); });
  RegisterMethod(kStartGame, [this] { StartGame(); });
  RegisterMethod("OnGameWin", [this] { OnGameWin(); });
  RegisterMethod("OnGameLose", [this] { OnGameLose(); });
  RegisterMethod("OnGameWinOrLose", [this] { OnGameWinOrLose(); });
  RegisterMethod("OnHeroDie", [this] { OnHeroDie(); });
  RegisterMethod("OnReliveClick", [this] { OnReliveClick(); });
  buttons.RegisterMethods();
}

// Whatever the scene did not wire is looked up by its role; later parts of the game join the
// level by adding their component to the play scene.
void GameManager::ResolveCollaborators() {
  mEnemyManager.ResolveIfMissing();
  myJoystick.ResolveIfMissing();
  resultScreen.ResolveIfMissing();
  knapsack.ResolveIfMissing();
  bossChanllengeManager.ResolveIfMissing();
  comboCounter.ResolveIfMissing();
  eng::World& world = eng::World::Instance();
  if (!configManager) configManager = world.FindObjectOfType<MyConfig>();
  if (!mCharacterManager) mCharacterManager = world.FindObjectOfType<CharacterManager>();
  if (!loadXmlManager) loadXmlManager = world.FindObjectOfType<LoadLevelXml>();
  if (!mSpawnManager) mSpawnManager = world.FindObjectOfType<SpawnManager>();
}

void GameManager::SetUpManagers() {
  if (mSpawnManager) mSpawnManager->InitInstance();
  if (mCharacterManager) {
    mCharacterManager->InitInstance();
    mCharacterManager->SpawnHero();
  }
  // The hero plays its role from its own template.
  hero.ResolveIfMissing();
  if (mEnemyManager) mEnemyManager->InitEnemy();
}

void GameManager::CreateMap() {
  eng::GameObject& map = eng::Prefabs::Instantiate(kMapTemplate);
  mapHerlper = map.GetComponent<Map>();
  if (!mapHerlper) throw eng::Fault(std::string("the template '") + kMapTemplate + "' has no Map");
}

void GameManager::Start() {
  OnMapStart();
  if (loadXmlManager) loadXmlManager->LoadXML();
  purse.Load();
  arrows.Set(0);
  InvokeRepeating(kOnCheckGoTips, kCheckInterval, kCheckInterval);
  InvokeRepeating(kOnCheckEnemyKill, kCheckInterval, kCheckInterval);
  LevelMusic::KeepLastBgmManager();
}

void GameManager::OnMapStart() {
  if (!LevelMapRow::Apply(*this)) {
    eng::log::Error("no MapInfo row for level " + std::to_string(curLevelId) +
                    ": the level does not start");
  }
  if (mapHerlper) mapHerlper->CreateMap(myMapId);
  bossChanllengeManager.ResolveIfMissing();
  if (bossChanllengeManager) bossChanllengeManager->Init();
  music.StartLevelMusic(myBgmId);
}

// ---- checks ----

void GameManager::Update() {
  if (!GameSetting::TestKeysOn()) return;
  if (eng::Input::GetKeyDown(SDL_SCANCODE_G)) OnGameWin();
  if (eng::Input::GetKeyDown(SDL_SCANCODE_L)) OnGameLose();
}

void GameManager::OnCheckEnemyKill() {
  if (!mEnemyManager || isBug) return;
  if (!mEnemyManager->EnemyAllDead()) return;
  Invoke(kOnDelayedWin, kWinDelay);
  isBug = true;
}

// A cleared level whose win comes due while it is frozen (the hero died in those 2 s and the
// revive window is up) is not lost: the next enemy-kill check schedules the win again.
void GameManager::OnDelayedWin() {
  if (!GameSetting::isGame) {
    if (gameState == GameState::Gaming) isBug = false;
    return;
  }
  OnGameWin();
}

// ---- outcome ----

// A level ends once: won or lost, whatever comes after (a blast that lands after time-up, a
// revive offered too late) changes nothing. A save that fails on the way is logged as a fault
// and the outcome goes on: the result screen, the music and the host's notice always follow.
bool GameManager::Ended() const {
  return gameState != GameState::Gaming;
}

void GameManager::Save(const char* what, const std::function<void()>& save) {
  eng::Guarded(this, what, save);
}

void GameManager::OnGameWin() {
  if (!GameSetting::isGame || Ended()) return;
  GameSetting::isGame = false;
  gameState = GameState::Wined;
  Save("SetLevelState", [this] { LevelSaves::SetLevelState(curLevelId + 1, true); });
  SaveData();
  SaveKnapsack();
  PlayBGM(_gameWin, false);
  PlayGameUI(true);
  ShowResult();
  LogLevelEnd("won");
  MessageToJava::GamePassToJava();
}

void GameManager::OnGameLose() {
  if (!GameSetting::isGame || Ended()) return;
  GameSetting::isGame = false;
  gameState = GameState::Failed;
  Save("SaveMyMoneyToXml", [this] { SaveMyMoneyToXml(); });
  SaveKnapsack();
  PlayBGM(_gameLose, false);
  PlayGameUI(true);
  ShowResult();
  LogLevelEnd("lost");
  MessageToJava::GameOverToJava();
}

void GameManager::OnGameWinOrLose() {
  if (Ended()) return;
  SetJoystick(false);
  Save("SaveHeroInfo", [] { LevelSaves::SaveHeroInfo(); });
  if (mEnemyParent && mEnemyParent->transform().childCount() == 0) {
    OnGameWin();
  } else {
    OnGameLose();
  }
}

void GameManager::SetGame(bool isGame) {
  GameSetting::isGame = isGame;
  SetJoystick(true);
}

void GameManager::SaveData() {
  comboCounter.ResolveIfMissing();
  if (comboCounter) {
    Save("SaveMaxCombo", [this] { LevelSaves::SaveMaxCombo(curLevelId, *comboCounter.get()); });
  }
  Save("SaveMyMoneyToXml", [this] { SaveMyMoneyToXml(); });
}

// A fault of the knapsack is logged and never keeps the purse from being saved.
void GameManager::SaveMyMoneyToXml() {
  knapsack.ResolveIfMissing();
  if (knapsack) {
    eng::Guarded(knapsack.component(), "CancelPendingPoints",
                 [this] { knapsack->CancelPendingPoints(); });
  }
  purse.Save();
}

void GameManager::SaveKnapsack() {
  knapsack.ResolveIfMissing();
  if (knapsack) eng::Guarded(knapsack.component(), "SaveSlots", [this] { knapsack->SaveSlots(); });
}

// The fight HUD shrinks away when the level ends and comes back with the revive.
void GameManager::PlayGameUI(bool forward) {
  if (GameUI) forward ? GameUI->PlayForward() : GameUI->PlayBackwards();
}

// A fault of the result screen is logged and never keeps the outcome from being logged and
// told to the host.
void GameManager::ShowResult() {
  resultScreen.ResolveIfMissing();
  if (!resultScreen) return;
  eng::Guarded(resultScreen.component(), "OnRelut", [this] { resultScreen->OnRelut(); });
}

// A graded win adds its grade and the three measured values.
void GameManager::LogLevelEnd(const char* result) {
  const std::string id = std::to_string(curLevelId);
  std::optional<LevelResultScreen::Grade> grade;
  if (resultScreen) grade = resultScreen->GetGrade();
  if (!grade) {
    eng::log::Event("level.end", {{"id", id}, {"result", result}});
    return;
  }
  std::vector<eng::log::Field> fields = {{"id", id},
                                         {"result", result},
                                         {"grade", grade->grade},
                                         {"combo", std::to_string(grade->combo)},
                                         {"time", std::to_string(grade->time)},
                                         {"hp", std::to_string(grade->hp)}};
  // A grade won on Easy or Hard says so.
  if (!Difficulty::PlayedNormal()) fields.push_back({"difficulty", Difficulty::Played().name});
  eng::log::Event("level.end", fields);
}

}  // namespace wf
