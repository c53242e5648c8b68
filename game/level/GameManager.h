#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SeamRef.h"
#include "game/common/GameState.h"
#include "game/level/LevelBossPresenter.h"
#include "game/level/LevelCombo.h"
#include "game/level/LevelEnemies.h"
#include "game/level/LevelHero.h"
#include "game/level/LevelJoystick.h"
#include "game/level/LevelKnapsack.h"
#include "game/level/LevelResultScreen.h"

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
// that run once a second (the go arrows and the enemy-kill check). It decides the outcome (won
// once, or lost once), keeps the coin purse, saves progress, and serves the HUD's buttons.
//
// The collaborators that other parts of the game provide (enemy manager, result screen,
// knapsack, boss presenter, hero, combo counter, joystick) are held by their role (SeamRef):
// set by the scene or found in it (at creation, and again when one is needed and missing); a
// missing one is skipped. The enemy manager must be in the scene before the controller, which
// places the enemies at its creation.
class GameManager : public eng::Component {
 public:
  static GameManager* Instance() { return instance_.get(); }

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
  void OnHeroDie();
  // The revive window's confirm button.
  void OnReliveClick();
  // Sets the run switch; the joystick is switched on whatever the value.
  void SetGame(bool isGame);
  void StartGame();
  // StartGame after 1 s.
  void BUG_StartGame();

  void AddMoney(int value);
  // Callers check myMoney >= value first.
  void CostMoney(int value);
  void SaveMyMoneyToXml();
  // "1" (isLock true) or "0" into the lock of the levelLock row of levelId.
  void SetLevelState(int levelId, bool isLock);
  // The level's best combo into the map document, then the purse.
  void SaveData();
  void PlayBGM(const std::shared_ptr<eng::AudioClip>& clip, bool isLoop);
  // Once, over whatever plays, when sound is on.
  static void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);

  // HUD buttons.
  void OnPauseClick();
  void OnPauseCloseClick();
  void OnPasueRestartClick();
  void OnClick_Restart();
  void OnPauseMenuClick();
  void OnClick_Menu();
  void OnGaemResultContinueClick();
  void OnOpenKnapsackClick();
  void OnCloseKnapsackClick();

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
  std::vector<std::shared_ptr<eng::AudioClip>> bgms;
  std::shared_ptr<eng::AudioClip> _gameing;
  std::shared_ptr<eng::AudioClip> _gameWin;
  std::shared_ptr<eng::AudioClip> _gameLose;
  eng::ObjectRef mEnemyParent;  // its children are the live enemies
  eng::ObjectRef mCamera;
  // [0] points ahead (enemies to the right), [1] behind (to the left).
  std::array<eng::ObjectRef, 2> goTips;
  std::shared_ptr<HeroInfo> heroInfo;
  eng::Ref<eng::AudioSource> _soundSource;
  eng::Ref<eng::AudioSource> _bgmSource;
  int myMoney = 0;
  int getMoney = 0;  // coins gained in this level
  eng::Ref<eng::Text> myMoney_text;
  eng::Ref<eng::Text> myMoney_UI_text;
  bool isVedio = false;  // the one revive of the level was used
  eng::ObjectRef showVedioWindow;
  eng::ObjectRef courseWindow;
  eng::ObjectRef courseBg;
  eng::ObjectRef fightGameObject;
  eng::Ref<eng::TweenHolder> GameUI;
  bool isBug = false;  // the delayed win was scheduled

  static constexpr const char* kMapTemplate = "Prefabs/Scenes/Map/Map";
  static constexpr const char* kMusicFolder = "Audio/BGM";
  static constexpr const char* kWinMusic = "Audio/gameWin";
  static constexpr const char* kLoseMusic = "Audio/gameOver";

 private:
  void RegisterMethods();
  void ResolveCollaborators();
  void SetUpManagers();
  void LoadMusic();
  void CreateMap();
  void OnMapStart();
  bool ReadMapRow();
  void LoadPurse();
  void KeepLastBgmManager();
  void OnCheckEnemyKill();
  void OnDelayedWin();
  void OnCheckGoTips();
  void SetGoTips(int i);
  void UpdateMoney();
  void SaveHeroInfo();
  void SetJoystick(bool enable);
  void PlayGameUI(bool forward);
  void ShowResult();
  void LogLevelEnd(const char* result);

  static inline eng::Ref<GameManager> instance_;
};

}  // namespace wf
