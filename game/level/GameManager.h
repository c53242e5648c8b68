#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SeamRef.h"
#include "game/common/GameState.h"
#include "game/host/ReviveLevel.h"
#include "game/level/LevelBossPresenter.h"
#include "game/level/LevelCombo.h"
#include "game/level/LevelEnemies.h"
#include "game/level/LevelGoTips.h"
#include "game/level/LevelHero.h"
#include "game/level/LevelHudButtons.h"
#include "game/level/LevelJoystick.h"
#include "game/level/LevelKnapsack.h"
#include "game/level/LevelMusic.h"
#include "game/level/LevelPurse.h"
#include "game/level/LevelResultScreen.h"
#include "game/level/LevelRevive.h"
#include "game/level/LevelSaves.h"

namespace eng {
class AudioClip;
class AudioSource;
class Text;
class TweenHolder;
}  // namespace eng

namespace wf {

class CharacterManager;
class LoadLevelXml;
class Map;
class MyConfig;
class SpawnManager;
struct HeroInfo;

// Owns one level of the play scene. At creation it wires the level's managers together,
// spawns the hero and places the enemies; when first started it reads the level's row of the
// map document, builds the map and the layout, switches the level on and arms the two checks
// that run once a second (the go arrows and the enemy-kill check). In the Training Yard, while
// the config says the course is pending, the level runs the course first (isCourse): the map
// start leaves the level off with the stick on and shows the course, and closing the knapsack
// ends the course and switches the level on. It decides the outcome (won
// once, or lost once) and saves progress. Its parts keep the coin purse (LevelPurse), the music
// (LevelMusic), the go arrows (LevelGoTips) and the revive (LevelRevive), read the level's map
// row (LevelMapRow), write the saves (LevelSaves) and serve the HUD's buttons (LevelHudButtons).
//
// The collaborators that other parts of the game provide (enemy manager, result screen,
// knapsack, boss presenter, hero, combo counter, joystick) are held by their role (SeamRef):
// set by the scene or found in it (at creation, and again when one is needed and missing); a
// missing one is skipped. The enemy manager must be in the scene before the controller, which
// places the enemies at its creation.
class GameManager : public eng::Component, public ReviveLevel {
 public:
  static GameManager* Instance() { return instance_.get(); }
  // Whether a live level runs the course now.
  static bool CourseRuns() {
    GameManager* level = Instance();
    return level && level->isCourse;
  }

  // Creation: the set-up order of the level.
  void Awake() override;
  // First start: the map start, the layout, the purse, the arrows and the checks.
  void Start() override;
  // The test keys G (win) and L (lose).
  void Update() override;

  void OnGameWin();
  void OnGameLose();
  // From the level timer at 0: won when no enemy is left, else lost.
  void OnGameWinOrLose();
  // From the hero at death: the revive offer, or the loss when the revive was used.
  void OnHeroDie() { revive.OnHeroDie(); }
  // The revive window's confirm button.
  void OnReliveClick() { revive.OnReliveClick(); }
  // The revive window's menu button: the purse is settled and saved before the level goes.
  void OnLeaveLevel() override { SaveMyMoneyToXml(); }
  // Sets the run switch; the joystick is switched on whatever the value.
  void SetGame(bool isGame);
  void StartGame() { SetGame(true); }
  // StartGame after 1 s.
  void BUG_StartGame() { Invoke(kStartGame, kStartGameDelay); }

  void AddMoney(int value) { purse.Add(value); }
  // Callers check myMoney >= value first.
  void CostMoney(int value) { purse.Cost(value); }
  // Writes the purse. Attribute points still pending on the knapsack are cancelled first and
  // their coins come back, so a save never keeps coins spent on points that were never had.
  void SaveMyMoneyToXml();
  // "1" (isLock true) or "0" into the lock of the levelLock row of levelId.
  void SetLevelState(int levelId, bool isLock) { LevelSaves::SetLevelState(levelId, isLock); }
  // The level's best combo into the map document, then the purse.
  void SaveData();
  void PlayBGM(const std::shared_ptr<eng::AudioClip>& clip, bool isLoop) {
    music.Play(clip, isLoop);
  }
  // Once, over whatever plays, when sound is on.
  static void PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
    if (GameManager* manager = Instance()) manager->music.PlayOnce(clip);
  }

  // HUD buttons.
  void OnPauseClick() { buttons.OnPauseClick(); }
  void OnPauseCloseClick() { buttons.OnPauseCloseClick(); }
  void OnPasueRestartClick() { buttons.OnPasueRestartClick(); }
  void OnClick_Restart() { buttons.OnPasueRestartClick(); }
  void OnPauseMenuClick() { buttons.OnPauseMenuClick(); }
  void OnClick_Menu() { buttons.OnPauseMenuClick(); }
  void OnGaemResultContinueClick() { buttons.OnGaemResultContinueClick(); }
  void OnOpenKnapsackClick() { buttons.OnOpenKnapsackClick(); }
  void OnCloseKnapsackClick() { buttons.OnCloseKnapsackClick(); }

  // The controller's parts.
  LevelPurse purse;
  LevelMusic music;
  LevelGoTips arrows;
  LevelHudButtons buttons{*this};
  LevelRevive revive{*this};

  // Scene wiring.
  eng::ObjectRef uiManager;
  eng::Ref<MyConfig> configManager;
  eng::Ref<SpawnManager> mSpawnManager;
  eng::Ref<CharacterManager> mCharacterManager;
  eng::SeamRef<LevelEnemies> mEnemyManager;
  eng::Ref<LoadLevelXml> loadXmlManager;
  eng::Ref<Map> mapHerlper;
  eng::SeamRef<LevelJoystick> myJoystick;
  eng::SeamRef<LevelResultScreen> resultScreen;
  eng::SeamRef<LevelKnapsack> knapsack;
  eng::SeamRef<LevelBossPresenter> bossChanllengeManager;
  eng::SeamRef<LevelCombo> comboCounter;
  eng::SeamRef<LevelHero> hero;

  GameState gameState = GameState::Gaming;
  bool isCourse = false;
  int curLevelId = 0;
  int myMapId = 0;
  int myBgmId = 0;
  eng::ObjectRef mEnemyParent;  // its children are the live enemies
  eng::ObjectRef mCamera;
  bool isVedio = false;  // the one revive of the level was used
  eng::ObjectRef showVedioWindow;
  eng::ObjectRef courseWindow;
  eng::ObjectRef courseBg;
  eng::ObjectRef fightGameObject;
  eng::Ref<eng::TweenHolder> GameUI;
  bool isBug = false;  // the delayed win was scheduled

  // The parts' state by the names the rest of the game uses.
  int& myMoney = purse.myMoney;
  int& getMoney = purse.getMoney;
  std::shared_ptr<HeroInfo>& heroInfo = purse.heroInfo;
  eng::Ref<eng::Text>& myMoney_text = purse.myMoney_text;
  eng::Ref<eng::Text>& myMoney_UI_text = purse.myMoney_UI_text;
  std::vector<std::shared_ptr<eng::AudioClip>>& bgms = music.bgms;
  std::shared_ptr<eng::AudioClip>& _gameing = music._gameing;
  std::shared_ptr<eng::AudioClip>& _gameWin = music._gameWin;
  std::shared_ptr<eng::AudioClip>& _gameLose = music._gameLose;
  eng::Ref<eng::AudioSource>& _soundSource = music._soundSource;
  eng::Ref<eng::AudioSource>& _bgmSource = music._bgmSource;
  std::array<eng::ObjectRef, 2>& goTips = arrows.goTips;

  static constexpr const char* kMapTemplate = "Prefabs/Scenes/Map/Map";
  // The level whose play scene runs the course while it is pending: the Training Yard.
  static constexpr int kCourseLevel = 0;
  static constexpr const char* kMusicFolder = LevelMusic::kMusicFolder;
  static constexpr const char* kWinMusic = LevelMusic::kWinMusic;
  static constexpr const char* kLoseMusic = LevelMusic::kLoseMusic;

  // The methods timers and the HUD call by name.
  static constexpr const char* kOnCheckGoTips = "OnCheckGoTips";
  static constexpr const char* kOnCheckEnemyKill = "OnCheckEnemyKill";
  static constexpr const char* kOnDelayedWin = "OnDelayedWin";
  static constexpr const char* kStartGame = "StartGame";
  static constexpr float kStartGameDelay = 1;

 private:
  friend class LevelHudButtons;
  friend class LevelRevive;

  void RegisterMethods();
  void ResolveCollaborators();
  void EnterCourse();
  void SetUpManagers();
  void CreateMap();
  void OnMapStart();
  bool Ended() const;
  // Runs a save inside the fault boundary: a failed save is logged and the caller goes on.
  void Save(const char* what, const std::function<void()>& save);
  void OnCheckEnemyKill();
  void OnDelayedWin();
  void SetJoystick(bool enable) {
    myJoystick.ResolveIfMissing();
    if (myJoystick) myJoystick->SetEnable(enable);
  }
  void PlayGameUI(bool forward);
  // The knapsack's slots into the player's document (win, loss, death).
  void SaveKnapsack();
  void ShowResult();
  void LogLevelEnd(const char* result);

  static inline eng::Ref<GameManager> instance_;
};

}  // namespace wf
