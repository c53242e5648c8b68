#include "game/level/GameManager.h"

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fault.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Text.h"
#include "game/common/BgmManager.h"
#include "game/common/GameSetting.h"
#include "game/common/HeroInfo.h"
#include "game/common/MyConfig.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/host/MessageToJava.h"
#include "game/level/CharacterManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/level/LoadLevelXml.h"
#include "game/level/Map.h"
#include "game/level/SpawnManager.h"
#include "game/level/TimeManager.h"

namespace wf {
namespace {

constexpr float kCheckInterval = 1;    // the arrows and the enemy-kill check, every second
constexpr float kWinDelay = 2;         // from the check that finds no enemy to the win
constexpr float kStartGameDelay = 1;   // BUG_StartGame
constexpr float kArrowReach = 4;       // enemies within this x distance of the camera are in view
constexpr float kArrowCameraEnd = 17;  // from here on the camera is at the strip's end
constexpr const char* kMainCamera = "Main Camera";
constexpr const char* kMapInfo = "MapInfo";
constexpr const char* kLevelLock = "levelLock";
constexpr const char* kRows = "/Infos/Info";

void Show(const eng::ObjectRef& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void GameManager::Awake() {
  instance_ = this;
  curLevelId = GameSetting::curLevelId;
  RegisterMethods();
  ResolveCollaborators();
  Show(uiManager, true);
  if (configManager) {
    configManager->Init();
    GameSetting::joystickDynamic = !configManager->isJoyStatic;
  }
  SetUpManagers();
  mEnemyParent = mEnemyManager ? &mEnemyManager.component()->gameObject() : nullptr;
  mCamera = eng::GameObject::Find(kMainCamera);
  LoadMusic();
  Show(courseWindow, false);
  CreateMap();
}

void GameManager::RegisterMethods() {
  RegisterMethod("OnCheckGoTips", [this] { OnCheckGoTips(); });
  RegisterMethod("OnCheckEnemyKill", [this] { OnCheckEnemyKill(); });
  RegisterMethod("OnDelayedWin", [this] { OnDelayedWin(); });
  RegisterMethod("StartGame", [this] { StartGame(); });
  RegisterMethod("OnGameWin", [this] { OnGameWin(); });
  RegisterMethod("OnGameLose", [this] { OnGameLose(); });
  RegisterMethod("OnGameWinOrLose", [this] { OnGameWinOrLose(); });
  RegisterMethod("OnHeroDie", [this] { OnHeroDie(); });
  RegisterMethod("OnReliveClick", [this] { OnReliveClick(); });
  RegisterMethod("OnPauseClick", [this] { OnPauseClick(); });
  RegisterMethod("OnPauseCloseClick", [this] { OnPauseCloseClick(); });
  RegisterMethod("OnPasueRestartClick", [this] { OnPasueRestartClick(); });
  RegisterMethod("OnClick_Restart", [this] { OnClick_Restart(); });
  RegisterMethod("OnPauseMenuClick", [this] { OnPauseMenuClick(); });
  RegisterMethod("OnClick_Menu", [this] { OnClick_Menu(); });
  RegisterMethod("OnGaemResultContinueClick", [this] { OnGaemResultContinueClick(); });
  RegisterMethod("OnOpenKnapsackClick", [this] { OnOpenKnapsackClick(); });
  RegisterMethod("OnCloseKnapsackClick", [this] { OnCloseKnapsackClick(); });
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
  if (!configManager) configManager = eng::World::Instance().FindObjectOfType<MyConfig>();
  if (!mCharacterManager) {
    mCharacterManager = eng::World::Instance().FindObjectOfType<CharacterManager>();
  }
  if (!loadXmlManager) loadXmlManager = eng::World::Instance().FindObjectOfType<LoadLevelXml>();
  if (!mSpawnManager) mSpawnManager = eng::World::Instance().FindObjectOfType<SpawnManager>();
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

void GameManager::LoadMusic() {
  bgms = eng::AudioClip::LoadAll(kMusicFolder);
  _gameWin = eng::AudioClip::Load(kWinMusic);
  _gameLose = eng::AudioClip::Load(kLoseMusic);
}

void GameManager::CreateMap() {
  eng::GameObject& map = eng::Prefabs::Instantiate(kMapTemplate);
  mapHerlper = map.GetComponent<Map>();
  if (!mapHerlper) throw eng::Fault(std::string("the template '") + kMapTemplate + "' has no Map");
}

void GameManager::Start() {
  OnMapStart();
  if (loadXmlManager) loadXmlManager->LoadXML();
  LoadPurse();
  SetGoTips(0);
  InvokeRepeating("OnCheckGoTips", kCheckInterval, kCheckInterval);
  InvokeRepeating("OnCheckEnemyKill", kCheckInterval, kCheckInterval);
  KeepLastBgmManager();
}

void GameManager::OnMapStart() {
  if (!ReadMapRow()) {
    eng::log::Error("no MapInfo row for level " + std::to_string(curLevelId) +
                    ": the level does not start");
  }
  if (mapHerlper) mapHerlper->CreateMap(myMapId);
  bossChanllengeManager.ResolveIfMissing();
  if (bossChanllengeManager) bossChanllengeManager->Init();
  if (myBgmId < 0 || myBgmId >= static_cast<int>(bgms.size())) {
    throw eng::Fault("music index " + std::to_string(myBgmId) + " is not one of the " +
                     std::to_string(bgms.size()) + " clips in " + kMusicFolder);
  }
  _gameing = bgms[static_cast<size_t>(myBgmId)];
  PlayBGM(_gameing, true);
}

// Every row is visited; a later row of the same level overrides an earlier one.
bool GameManager::ReadMapRow() {
  bool matched = false;
  int time = 0;
  for (const pugi::xml_node& row : XmlManager::GetXml(kMapInfo, kRows, false)) {
    if (XmlValue::Int(row, "levelId") != curLevelId) continue;
    time = XmlValue::Int(row, "time");
    if (TimeManager* timer = TimeManager::Instance()) timer->SetTime(time);
    myMapId = XmlValue::Int(row, "mapId");
    myBgmId = XmlValue::Int(row, "music");
    SetGame(true);
    Show(fightGameObject, true);
    Show(courseWindow, false);
    Show(courseBg, false);
    matched = true;
  }
  if (matched) {
    eng::log::Event("level.start", {{"id", std::to_string(curLevelId)},
                                    {"time", std::to_string(time)},
                                    {"map", std::to_string(myMapId)}});
  }
  return matched;
}

void GameManager::LoadPurse() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) heroInfo = manager->GetHeroInfo();
  if (heroInfo) myMoney = heroInfo->money;
  UpdateMoney();
}

// Only the newest keeper stays.
void GameManager::KeepLastBgmManager() {
  std::vector<BgmManager*> keepers = eng::World::Instance().FindObjectsOfType<BgmManager>();
  for (size_t i = 0; i + 1 < keepers.size(); ++i) {
    eng::World::Instance().Destroy(keepers[i]->gameObject());
  }
}

void GameManager::Update() {
  if (eng::Input::GetKeyDown(SDL_SCANCODE_G)) OnGameWin();
  if (eng::Input::GetKeyDown(SDL_SCANCODE_L)) OnGameLose();
}

void GameManager::OnCheckEnemyKill() {
  if (!mEnemyManager || isBug) return;
  if (!mEnemyManager->EnemyAllDead()) return;
  Invoke("OnDelayedWin", kWinDelay);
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

void GameManager::OnCheckGoTips() {
  CharacterManager* registry = CharacterManager::Instance();
  if (!registry || registry->GetEnemyList().empty() || !GameSetting::isGame) {
    SetGoTips(0);
    return;
  }
  if (!mEnemyParent || !mCamera) return;
  const float cx = mCamera->transform().position().x;
  // Every child is visited; the last one that changes the arrows decides what stays shown.
  for (eng::Transform* enemy : mEnemyParent->transform().children()) {
    const float ex = enemy->position().x;
    if (ex > cx - kArrowReach && ex < cx + kArrowReach) {
      SetGoTips(0);
      return;
    }
    if (ex < cx - kArrowReach) {
      SetGoTips(-1);
    } else if (ex > cx + kArrowReach && cx < kArrowCameraEnd) {
      SetGoTips(1);
    }
  }
}

void GameManager::SetGoTips(int i) {
  if (i != 1 && i != -1 && i != 0) return;
  Show(goTips[0], i == 1);
  Show(goTips[1], i == -1);
}

void GameManager::OnGameWin() {
  if (!GameSetting::isGame) return;
  GameSetting::isGame = false;
  gameState = GameState::Wined;
  SetLevelState(curLevelId + 1, true);
  SaveData();
  PlayBGM(_gameWin, false);
  PlayGameUI(true);
  ShowResult();
  LogLevelEnd("won");
  MessageToJava::GamePassToJava();
}

void GameManager::OnGameLose() {
  if (!GameSetting::isGame) return;
  GameSetting::isGame = false;
  gameState = GameState::Failed;
  SaveMyMoneyToXml();
  PlayBGM(_gameLose, false);
  PlayGameUI(true);
  ShowResult();
  LogLevelEnd("lost");
  MessageToJava::GameOverToJava();
}

void GameManager::OnGameWinOrLose() {
  SetJoystick(false);
  SaveHeroInfo();
  if (mEnemyParent && mEnemyParent->transform().childCount() == 0) {
    OnGameWin();
  } else {
    OnGameLose();
  }
}

void GameManager::OnHeroDie() {
  if (isVedio) {
    OnGameLose();
    PlayGameUI(true);
  } else {
    Show(showVedioWindow, true);
    SetGame(false);
  }
  SetJoystick(false);
  SaveMyMoneyToXml();
}

void GameManager::OnReliveClick() {
  hero.ResolveIfMissing();
  if (hero) hero->Relive();
  GameSetting::isGame = true;
  PlayGameUI(false);
  Show(showVedioWindow, false);
  PlayBGM(_gameing, true);
  isVedio = true;
}

void GameManager::SetGame(bool isGame) {
  GameSetting::isGame = isGame;
  SetJoystick(true);
}

void GameManager::StartGame() {
  SetGame(true);
}

void GameManager::BUG_StartGame() {
  Invoke("StartGame", kStartGameDelay);
}

void GameManager::AddMoney(int value) {
  myMoney += value;
  getMoney += value;
  UpdateMoney();
}

void GameManager::CostMoney(int value) {
  myMoney -= value;
  UpdateMoney();
}

void GameManager::UpdateMoney() {
  const std::string text = std::to_string(myMoney);
  if (myMoney_text) myMoney_text->setText(text);
  if (myMoney_UI_text) myMoney_UI_text->setText(myMoney_text ? myMoney_text->text() : text);
}

void GameManager::SaveMyMoneyToXml() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) manager->SetMoneyToXML(myMoney);
}

void GameManager::SaveHeroInfo() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) manager->SaveHeroInfoToXml();
}

void GameManager::SetLevelState(int levelId, bool isLock) {
  // A level entered straight from the command line has skipped the level select, whose read
  // seeds the saved copy; the write needs that copy.
  XmlManager::GetXml(kLevelLock, kRows, false);
  XmlManager::SetXml(kLevelLock, kRows, levelId, "lock", isLock ? "1" : "0");
}

void GameManager::SaveData() {
  comboCounter.ResolveIfMissing();
  if (comboCounter) {
    XmlManager::SetXml(kMapInfo, kRows, "levelId", curLevelId, "combo",
                       std::to_string(comboCounter->GetMaxCombo()));
  }
  SaveMyMoneyToXml();
}

void GameManager::PlayBGM(const std::shared_ptr<eng::AudioClip>& clip, bool isLoop) {
  if (!GameSetting::isMusic || !_bgmSource) return;
  _bgmSource->setClip(clip);
  _bgmSource->Play();
  _bgmSource->setLoop(isLoop);
}

void GameManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
  GameManager* manager = Instance();
  if (!GameSetting::isSound || !clip || !manager || !manager->_soundSource) return;
  manager->_soundSource->PlayOneShot(clip);
}

void GameManager::SetJoystick(bool enable) {
  myJoystick.ResolveIfMissing();
  if (myJoystick) myJoystick->SetEnable(enable);
}

void GameManager::PlayGameUI(bool forward) {
  if (!GameUI) return;
  if (forward) {
    GameUI->PlayForward();
  } else {
    GameUI->PlayBackwards();
  }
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
  eng::log::Event("level.end", {{"id", id},
                                {"result", result},
                                {"grade", grade->grade},
                                {"combo", std::to_string(grade->combo)},
                                {"time", std::to_string(grade->time)},
                                {"hp", std::to_string(grade->hp)}});
}

void GameManager::OnPauseClick() {
  eng::Time::setTimeScale(0);
  SetJoystick(false);
  MessageToJava::PauseToJava();
}

void GameManager::OnPauseCloseClick() {
  eng::Time::setTimeScale(1);
  SetJoystick(true);
  MessageToJava::ResumeToJava();
}

// A scene change takes effect after the frame, so the saves below complete first.
void GameManager::OnPasueRestartClick() {
  eng::Scenes::Load(GameSetting::level_play);
  eng::Time::setTimeScale(1);
  SaveMyMoneyToXml();
  SaveHeroInfo();
  MessageToJava::RestartToJava();
}

void GameManager::OnClick_Restart() {
  OnPasueRestartClick();
}

void GameManager::OnPauseMenuClick() {
  eng::Scenes::Load(GameSetting::level_mainMenu);
  eng::Time::setTimeScale(1);
  SaveMyMoneyToXml();
  SaveHeroInfo();
}

void GameManager::OnClick_Menu() {
  OnPauseMenuClick();
}

void GameManager::OnGaemResultContinueClick() {
  GameSetting::LoadSceneOnLoading(GameSetting::level_select);
  SaveMyMoneyToXml();
  SaveHeroInfo();
}

void GameManager::OnOpenKnapsackClick() {
  eng::Time::setTimeScale(0);
  SetJoystick(false);
  if (!isCourse) MessageToJava::ShopToJava();
  knapsack.ResolveIfMissing();
  if (knapsack) knapsack->SetShow(true);
}

void GameManager::OnCloseKnapsackClick() {
  eng::Time::setTimeScale(1);
  SetJoystick(true);
  knapsack.ResolveIfMissing();
  if (knapsack) knapsack->SetShow(false);
  if (isCourse) {
    if (configManager) configManager->SetCourse(false);
    GameSetting::isGame = true;
    if (courseWindow) eng::World::Instance().Destroy(*courseWindow);
    if (courseBg) eng::World::Instance().Destroy(*courseBg);
    isCourse = false;
  }
  MessageToJava::ResumeToJava();
}

}  // namespace wf
