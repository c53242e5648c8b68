#include "game/level/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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
#include "game/data/XmlManager.h"
#include "game/level/CharacterManager.h"
#include "game/level/Map.h"
#include "game/level/TimeManager.h"
#include "game/scenes/PlayScene.h"

namespace wf {
namespace {

// Stand-ins for the parts of the level that other parts of the game provide. They live in the
// real play scene, built around them, and play their roles for the level controller.
class FakeEnemies : public eng::Component, public LevelEnemies {
 public:
  void InitEnemy() override { ++initCalls; }
  bool EnemyAllDead() override { return allDead; }
  eng::Subscription AddRemoveEnemyHandle(ChangeEnemy) override { return {}; }
  bool allDead = false;
  int initCalls = 0;
};

class FakeResult : public eng::Component, public LevelResultScreen {
 public:
  void OnRelut() override { states.push_back(GameManager::Instance()->gameState); }
  std::vector<GameState> states;
};

class FakeCombo : public eng::Component, public LevelCombo {
 public:
  void AddCombo() override {}
  int GetMaxCombo() override { return 12; }
};

class FakeHero : public eng::Component, public LevelHero {
 public:
  void Relive() override { ++relives; }
  int relives = 0;
};

class FakeJoystick : public eng::Component, public LevelJoystick {
 public:
  void SetEnable(bool enable) override { enabled = enable; }
  bool enabled = false;
};

class FakeKnapsack : public eng::Component, public LevelKnapsack {
 public:
  void SetShow(bool show) override { isShow = show; }
  void CancelPendingPoints() override { ++cancels; }
  void SaveSlots() override { ++slotSaves; }
  bool isShow = false;
  int cancels = 0;
  int slotSaves = 0;
};

constexpr int kTestPlayScene = 103;

const bool testSceneRegistered = eng::Scenes::Register(kTestPlayScene, "play-test", [] {
  eng::GameObject::Create("EnemyManager").AddComponent<FakeEnemies>();
  eng::GameObject& parts = eng::GameObject::Create("StandIns");
  parts.AddComponent<FakeResult>();
  parts.AddComponent<FakeCombo>();
  parts.AddComponent<FakeHero>();
  parts.AddComponent<FakeJoystick>();
  parts.AddComponent<FakeKnapsack>();
  BuildPlayScene();
});

class GameManagerTest : public testing::DataDirFixture {
 protected:
  // Opens the play scene of a level and runs its first frame (the creation and first starts).
  void StartLevel(int level) {
    GameSetting::curLevelId = level;
    eng::Scenes::Load(kTestPlayScene);
    Frames(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
  }
  GameManager& manager() { return *GameManager::Instance(); }
  template <class T>
  T& Part() {
    return *world().FindObjectOfType<T>();
  }
  eng::GameObject& EnemyManager() { return Part<FakeEnemies>().gameObject(); }
  void AddEnemy(float x) {
    eng::GameObject& enemy = eng::GameObject::Create("enemy", &EnemyManager().transform());
    enemy.transform().setPosition({x, -1, 0});
  }
  void Press(SDL_Scancode key) {
    eng::Input::KeyEvent(key, true);
    world().Tick(1.0f / 60);
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, false);
  }
  // Occurrences in the log since the last MarkLog.
  int Count(const std::string& text) const {
    const std::string log = LogText().substr(mark_);
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  void MarkLog() { mark_ = LogText().size(); }
  // An attribute of the first row of a one-row document.
  std::string First(const char* document, const char* attribute) {
    return XmlManager::GetXml(document, "/Infos/Info", false)[0].attribute(attribute).value();
  }
  std::string Row(const char* document, const char* idName, int id, const char* attribute) {
    for (const pugi::xml_node& row : XmlManager::GetXml(document, "/Infos/Info", false)) {
      if (row.attribute(idName).value() == std::to_string(id)) {
        return row.attribute(attribute).value();
      }
    }
    return "<no row>";
  }
  // A saved map document with one row for level 1.
  void MapRowForLevelOne(int seconds) {
    WriteSaved("MapInfo", "<Infos><Info levelId=\"1\" time=\"" + std::to_string(seconds) +
                              "\" mapId=\"1\" music=\"1\" combo=\"30\" pctTime=\"30\" "
                              "pctHp=\"40\" score=\"4\" /></Infos>");
  }

 private:
  size_t mark_ = 0;
};

TEST_F(GameManagerTest, ALevelStartsFromItsMapRow) {
  StartLevel(1);
  EXPECT_TRUE(LogHas("level.start id=1 time=90 map=0"));
  EXPECT_TRUE(GameSetting::isGame);
  EXPECT_EQ(manager().gameState, GameState::Gaming);
  EXPECT_EQ(Part<FakeEnemies>().initCalls, 1);
  EXPECT_TRUE(Part<FakeJoystick>().enabled);
  EXPECT_TRUE(manager().fightGameObject->activeSelf());
  EXPECT_TRUE(manager().uiManager->activeSelf());
  EXPECT_EQ(Map::Instance()->transform().childCount() > 4, true);  // segments and layout
  EXPECT_EQ(manager().myMoney_text->text(), "100");
  EXPECT_EQ(manager().myMoney_UI_text->text(), "100");
  EXPECT_FALSE(manager().goTips[0]->activeSelf());
  EXPECT_FALSE(manager().goTips[1]->activeSelf());
}

TEST_F(GameManagerTest, ClearingTheLevelWinsOnceTwoSecondsAfterTheCheck) {
  StartLevel(1);
  manager().AddMoney(5);
  Part<FakeEnemies>().allDead = true;
  RunSeconds(2.9);
  EXPECT_EQ(manager().gameState, GameState::Gaming);  // the check at 1 s scheduled it for 3 s
  RunSeconds(0.2);
  EXPECT_EQ(manager().gameState, GameState::Wined);
  EXPECT_FALSE(GameSetting::isGame);
  Press(SDL_SCANCODE_G);
  RunSeconds(4);
  EXPECT_EQ(Count("level.end id=1 result=won"), 1);
  EXPECT_EQ(Part<FakeResult>().states, (std::vector<GameState>{GameState::Wined}));
  EXPECT_EQ(Row("levelLock", "id", 2, "lock"), "1");
  EXPECT_EQ(Row("MapInfo", "levelId", 1, "combo"), "12");
  EXPECT_EQ(First("HeroInfo", "money"), "105");
  EXPECT_EQ(Count("host.send method=pass"), 1);
  EXPECT_TRUE(manager().GameUI->IsPlaying() || manager().GameUI->IsComplete());
}

TEST_F(GameManagerTest, KeyLLosesOnceAndUnlocksNothing) {
  StartLevel(1);
  Press(SDL_SCANCODE_L);
  EXPECT_EQ(manager().gameState, GameState::Failed);
  Press(SDL_SCANCODE_G);
  Press(SDL_SCANCODE_L);
  EXPECT_EQ(Count("level.end id=1"), 1);
  EXPECT_TRUE(LogHas("level.end id=1 result=lost"));
  EXPECT_EQ(Part<FakeResult>().states, (std::vector<GameState>{GameState::Failed}));
  EXPECT_EQ(Row("levelLock", "id", 2, "lock"), "0");
  EXPECT_EQ(Count("host.send method=gameOver"), 1);
  EXPECT_EQ(Count("host.send method=pass"), 0);
  EXPECT_EQ(First("HeroInfo", "money"), "100");
}

// A player's keyboard has G and L too: the test keys act only when asked for or in test mode.
TEST_F(GameManagerTest, TheTestKeysActOnlyWhenAskedForOrInTestMode) {
  struct Case {
    const char* name;
    bool testKeys;
    bool testMode;
    GameState afterL;
  };
  for (const Case& c : {Case{"a player", false, false, GameState::Gaming},
                        Case{"--test-keys", true, false, GameState::Failed},
                        Case{"test mode", false, true, GameState::Failed}}) {
    SCOPED_TRACE(c.name);
    GameSetting::testKeys = c.testKeys;
    GameSetting::isTest = c.testMode;
    StartLevel(1);
    Press(SDL_SCANCODE_L);
    EXPECT_EQ(manager().gameState, c.afterL);
  }
}

TEST_F(GameManagerTest, TimeUpWinsWithNoEnemyLeftAndLosesOtherwise) {
  for (bool enemyLeft : {true, false}) {
    SCOPED_TRACE(enemyLeft ? "an enemy left" : "no enemy left");
    MapRowForLevelOne(3);  // it ends when less than 1 s is left
    StartLevel(1);
    if (enemyLeft) AddEnemy(30);
    manager().heroInfo->hp = 321;
    RunSeconds(1.5);
    EXPECT_EQ(manager().gameState, GameState::Gaming);
    RunSeconds(1);
    EXPECT_EQ(manager().gameState, enemyLeft ? GameState::Failed : GameState::Wined);
    EXPECT_FALSE(Part<FakeJoystick>().enabled);
    EXPECT_EQ(First("HeroInfo", "hp"), "321");  // the stats are saved at time up
    EXPECT_EQ(Count("level.end id=1"), 1);
    MarkLog();
  }
}

TEST_F(GameManagerTest, TheFirstDeathFreezesTheLevelUntilTheReviveAndTheSecondLoses) {
  StartLevel(1);
  eng::GameObject& window = eng::GameObject::Create("ReviveWindow");
  window.SetActive(false);
  manager().showVedioWindow = &window;
  RunSeconds(1);
  manager().OnHeroDie();
  EXPECT_TRUE(window.activeSelf());
  EXPECT_FALSE(GameSetting::isGame);
  EXPECT_FALSE(Part<FakeJoystick>().enabled);
  const int timeLeft = TimeManager::Instance()->GetTime();
  RunSeconds(3);
  EXPECT_EQ(TimeManager::Instance()->GetTime(), timeLeft);  // frozen: no countdown
  EXPECT_EQ(manager().gameState, GameState::Gaming);

  manager().OnReliveClick();
  EXPECT_TRUE(GameSetting::isGame);
  EXPECT_FALSE(window.activeSelf());
  EXPECT_EQ(Part<FakeHero>().relives, 1);
  RunSeconds(1);
  EXPECT_LT(TimeManager::Instance()->GetTime(), timeLeft);

  manager().OnHeroDie();
  EXPECT_EQ(manager().gameState, GameState::Failed);
  EXPECT_FALSE(window.activeSelf());  // no second revive offer
  EXPECT_EQ(Count("level.end id=1 result=lost"), 1);
}

// The hero dies in the 2 s between the check that finds the level cleared and the win: the win
// comes due while the level is frozen. It is not lost: after the revive the level is won.
TEST_F(GameManagerTest, ADelayedWinFrozenByADeathComesAfterTheRevive) {
  StartLevel(1);
  eng::GameObject& window = eng::GameObject::Create("ReviveWindow");
  manager().showVedioWindow = &window;
  Part<FakeEnemies>().allDead = true;
  RunSeconds(1.5);  // the check at 1 s scheduled the win for 3 s
  manager().OnHeroDie();
  RunSeconds(2.5);
  EXPECT_EQ(manager().gameState, GameState::Gaming);
  Press(SDL_SCANCODE_G);  // the test key does nothing outside a running level
  EXPECT_EQ(manager().gameState, GameState::Gaming);

  manager().OnReliveClick();
  RunSeconds(3.5);
  EXPECT_EQ(manager().gameState, GameState::Wined);
  EXPECT_EQ(Count("level.end id=1 result=won"), 1);
  EXPECT_GT(TimeManager::Instance()->GetTime(), 80);  // not by the timer
}

TEST_F(GameManagerTest, TheLastEnemyThatMovesTheArrowsDecidesWhichOneShows) {
  StartLevel(1);
  eng::GameObject& registered = eng::GameObject::Create("registered");
  registered.setTag("Enemy");
  CharacterManager::Instance()->AddCharacter(registered);
  eng::GameObject& camera = *eng::GameObject::Find("Main Camera");

  enum Arrows { None, Ahead, Behind };
  struct Case {
    const char* what;
    float cameraX;
    std::vector<float> enemies;
    Arrows before;
    Arrows after;
  };
  const Case cases[] = {
      {"ahead", 0, {10}, None, Ahead},
      {"behind", 0, {-6}, None, Behind},
      {"behind then ahead", 0, {-6, 10}, None, Ahead},
      {"ahead then behind", 0, {10, -6}, None, Behind},
      {"one in view stops the check", 0, {10, 2, -6}, Ahead, None},
      {"exactly at the reach changes nothing", 0, {4}, Behind, Behind},
      {"at the strip's end ahead changes nothing", 17, {25}, Behind, Behind},
      {"behind at the strip's end", 17, {25, 5}, None, Behind},
  };
  GameManager& gm = manager();
  auto show = [&](Arrows a) {
    gm.goTips[0]->SetActive(a == Ahead);
    gm.goTips[1]->SetActive(a == Behind);
  };
  auto shown = [&] {
    return gm.goTips[0]->activeSelf() ? Ahead : gm.goTips[1]->activeSelf() ? Behind : None;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (eng::Transform* child :
         std::vector<eng::Transform*>(EnemyManager().transform().children())) {
      world().DestroyImmediate(child->gameObject());
    }
    for (float x : c.enemies) AddEnemy(x);
    camera.transform().setPosition({c.cameraX, 0, -10});
    show(c.before);
    gm.gameObject().SendMessage("OnCheckGoTips");
    EXPECT_EQ(shown(), c.after);
  }

  show(Ahead);
  GameSetting::isGame = false;
  gm.gameObject().SendMessage("OnCheckGoTips");
  EXPECT_EQ(shown(), None);  // not running: both hidden
}

TEST_F(GameManagerTest, ALevelWithoutMapRowNeverStarts) {
  WriteSaved("MapInfo",
             "<Infos><Info levelId=\"2\" time=\"100\" mapId=\"3\" music=\"2\" "
             "combo=\"1\" pctTime=\"1\" pctHp=\"1\" score=\"4\" /></Infos>");
  StartLevel(1);
  Part<FakeEnemies>().allDead = true;
  RunSeconds(5);
  EXPECT_TRUE(LogHas("no MapInfo row for level 1"));
  EXPECT_FALSE(LogHas("level.start"));
  EXPECT_FALSE(GameSetting::isGame);
  EXPECT_EQ(manager().gameState, GameState::Gaming);
  EXPECT_EQ(TimeManager::Instance()->GetTime(), 60);
  eng::Transform& firstSegment = Map::Instance()->transform().GetChild(0);
  EXPECT_EQ(firstSegment.gameObject().name(), "MapSegment");
  EXPECT_FALSE(manager().fightGameObject->activeSelf());
}

// A music index without a clip ends the start-up at the music: no layout, no purse, no checks.
TEST_F(GameManagerTest, AMusicIndexWithoutClipStopsTheStartBeforeTheLayout) {
  WriteSaved("MapInfo",
             "<Infos><Info levelId=\"1\" time=\"90\" mapId=\"1\" music=\"99\" combo=\"1\" "
             "pctTime=\"1\" pctHp=\"1\" score=\"4\" /></Infos>");
  StartLevel(1);
  EXPECT_TRUE(LogHas("music index 99"));
  EXPECT_TRUE(GameSetting::isGame);                         // the map row had switched the level on
  EXPECT_EQ(Map::Instance()->transform().childCount(), 4);  // the segments only
  EXPECT_EQ(manager().heroInfo, nullptr);
  EXPECT_EQ(manager().myMoney, 0);
  Part<FakeEnemies>().allDead = true;
  RunSeconds(4);
  EXPECT_EQ(manager().gameState, GameState::Gaming);  // no enemy-kill check was armed
}

// Winning the last level writes the lock of a level no row has: the document stays as it was.
TEST_F(GameManagerTest, WinningTheLastLevelLeavesTheLevelListAsItWas) {
  StartLevel(12);
  XmlManager::GetXml("levelLock", "/Infos/Info", false);  // seeds the saved copy
  const std::string before = Saved("levelLock");
  ASSERT_FALSE(before.empty());
  Press(SDL_SCANCODE_G);
  EXPECT_EQ(manager().gameState, GameState::Wined);
  EXPECT_EQ(Saved("levelLock"), before);
}

TEST_F(GameManagerTest, CoinsShowOnBothLabelsAndReachTheDiskOnlyWhenSaved) {
  StartLevel(1);
  manager().AddMoney(25);
  EXPECT_EQ(manager().myMoney_text->text(), "125");
  EXPECT_EQ(manager().myMoney_UI_text->text(), "125");
  EXPECT_EQ(manager().getMoney, 25);
  manager().CostMoney(125);
  EXPECT_EQ(manager().myMoney, 0);
  EXPECT_EQ(manager().myMoney_text->text(), "0");
  EXPECT_EQ(manager().getMoney, 25);
  EXPECT_EQ(First("HeroInfo", "money"), "100");
  manager().SaveMyMoneyToXml();
  EXPECT_EQ(First("HeroInfo", "money"), "0");
}

TEST_F(GameManagerTest, PauseStopsGameTimeAndTheChecks) {
  StartLevel(1);
  Part<FakeEnemies>().allDead = true;
  manager().OnPauseClick();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_FALSE(Part<FakeJoystick>().enabled);
  RunSeconds(5);
  EXPECT_EQ(manager().gameState, GameState::Gaming);
  manager().OnPauseCloseClick();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_TRUE(Part<FakeJoystick>().enabled);
  RunSeconds(3.2);
  EXPECT_EQ(manager().gameState, GameState::Wined);
  EXPECT_TRUE(LogHas("host.send method=pause"));
  EXPECT_TRUE(LogHas("host.send method=resume"));
}

TEST_F(GameManagerTest, LeavingButtonsSaveAndChangeTheScene) {
  struct Case {
    const char* button;
    int scene;
    const char* host;  // the message sent, if any
  };
  const Case cases[] = {
      {"OnPasueRestartClick", 3, "restart"},     {"OnClick_Restart", 3, "restart"},
      {"OnPauseMenuClick", 0, nullptr},          {"OnClick_Menu", 0, nullptr},
      {"OnGaemResultContinueClick", 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StartLevel(1);
    manager().AddMoney(7);
    manager().heroInfo->atk = 33;
    eng::Time::setTimeScale(0);
    manager().gameObject().SendMessage(c.button);
    Frames(1);
    EXPECT_EQ(eng::Scenes::ActiveSceneId(), c.scene);
    // Every way out runs at normal speed again; the loading scene sets it itself.
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(First("HeroInfo", "money"), "107");
    EXPECT_EQ(First("HeroInfo", "atk"), "33");
    if (c.host) {
      EXPECT_EQ(Count(std::string("host.send method=") + c.host), 1);
    }
    if (c.scene == 2) {
      EXPECT_EQ(GameSetting::NextSceneId, 1);
    }
    std::filesystem::remove(dataDir() / "HeroInfo.xml");
    MarkLog();
    eng::Time::setTimeScale(1);
  }
}

TEST_F(GameManagerTest, TheTutorialsKnapsackStartsTheLevelWhenClosed) {
  StartLevel(0);
  GameManager& gm = manager();
  gm.isCourse = true;
  GameSetting::isGame = false;
  eng::ObjectRef window = gm.courseWindow;
  gm.OnOpenKnapsackClick();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(Part<FakeKnapsack>().isShow);
  EXPECT_FALSE(LogHas("host.send method=shop"));  // no shop advert in the tutorial
  gm.OnCloseKnapsackClick();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(Part<FakeKnapsack>().isShow);
  EXPECT_TRUE(GameSetting::isGame);
  EXPECT_FALSE(gm.isCourse);
  EXPECT_EQ(First("config", "Course"), "0");
  Frames(1);
  EXPECT_FALSE(window);  // the tutorial's window is gone
  EXPECT_TRUE(LogHas("host.send method=resume"));

  gm.OnOpenKnapsackClick();  // outside the tutorial the host hears of the shop
  EXPECT_TRUE(LogHas("host.send method=shop"));
}

TEST_F(GameManagerTest, TheLevelsMusicLoopsUntilTheEndsOwnClipPlaysOnce) {
  MapRowForLevelOne(90);  // music index 1
  StartLevel(1);
  GameManager& gm = manager();
  ASSERT_GE(gm.bgms.size(), 2u);
  EXPECT_EQ(gm._gameing, gm.bgms[1]);
  EXPECT_EQ(gm._bgmSource->clip(), gm.bgms[1]);
  EXPECT_TRUE(gm._bgmSource->loop());
  EXPECT_TRUE(gm._bgmSource->isPlaying());
  Press(SDL_SCANCODE_G);
  ASSERT_NE(gm._gameWin, nullptr);
  EXPECT_EQ(gm._bgmSource->clip(), gm._gameWin);
  EXPECT_FALSE(gm._bgmSource->loop());
}

TEST_F(GameManagerTest, WithMusicOffNothingIsPutOnTheMusicSource) {
  GameSetting::isMusic = false;
  StartLevel(1);
  EXPECT_EQ(manager()._bgmSource->clip(), nullptr);
  Press(SDL_SCANCODE_L);
  EXPECT_EQ(manager()._bgmSource->clip(), nullptr);
}

TEST_F(GameManagerTest, SoundsPlayOnceOverEachOtherOnlyWithSoundOn) {
  StartLevel(1);
  auto clip = eng::AudioClip::Load("Sound/coin");
  ASSERT_NE(clip, nullptr);
  GameManager::PlaySound(clip);
  GameManager::PlaySound(clip);
  EXPECT_EQ(manager()._soundSource->voiceCount(), 2);
  GameSetting::isSound = false;
  GameManager::PlaySound(clip);
  GameManager::PlaySound(nullptr);
  EXPECT_EQ(manager()._soundSource->voiceCount(), 2);
}

TEST_F(GameManagerTest, TheLevelStartKeepsOnlyTheNewestMusicKeeper) {
  eng::GameObject& older = eng::GameObject::Create("BgmManager");
  older.AddComponent<BgmManager>();
  eng::GameObject& newer = eng::GameObject::Create("BgmManager");
  newer.AddComponent<BgmManager>();
  eng::ObjectRef olderRef = &older;
  eng::ObjectRef newerRef = &newer;
  StartLevel(1);  // both survived the scene load
  EXPECT_FALSE(olderRef);
  EXPECT_TRUE(newerRef);
}

}  // namespace
}  // namespace wf

namespace wf {
namespace {

// ---- nothing the player earned is lost ----

constexpr const char* kPlayersHero =
    "<Infos>\n  <Info hp=\"%HP%\" mp=\"120\" atk=\"12\" def=\"6\" CHM=\"10\" CMM=\"10\" CAM=\"30\" "
    "CDM=\"%CDM%\" money=\"4321\" />\n</Infos>\n";

std::string PlayersHero(const std::string& hp, const std::string& cdm) {
  std::string text = kPlayersHero;
  text.replace(text.find("%HP%"), 4, hp);
  text.replace(text.find("%CDM%"), 5, cdm);
  return text;
}

// A record read in part plays with the built-in values where the player's do not parse, keeps
// the player's coins and every field that does parse, and is never written back.
TEST_F(GameManagerTest, AHeroRecordReadInPartIsNeverSavedOverThePlayersFile) {
  struct Case {
    const char* hp;
    const char* cdm;
    int expectedHp;
  };
  for (const Case& c : {Case{"3 50", "50", 200}, Case{"250", "", 250}}) {
    const std::string players = PlayersHero(c.hp, c.cdm);
    WriteSaved("HeroInfo", players);
    MarkLog();
    StartLevel(1);
    EXPECT_EQ(manager().heroInfo->hp, c.expectedHp) << c.hp;
    EXPECT_EQ(manager().heroInfo->mp, 120);
    EXPECT_EQ(manager().myMoney, 4321);
    EXPECT_TRUE(manager().heroInfo->readInPart);
    manager().AddMoney(5);
    manager().OnGameWinOrLose();  // time up: saves the stats, then the outcome saves the coins
    EXPECT_EQ(Count("level.end id=1"), 1);
    EXPECT_EQ(Saved("HeroInfo"), players) << "the player's file stays byte for byte";
    EXPECT_GE(Count("error what=\"not saved: the HeroInfo record was read in part"), 2);
  }
}

// A start-up stopped before the purse was loaded (here by a music index without a clip) saves
// no coins: the player's 4321 stay.
TEST_F(GameManagerTest, CoinsAreSavedOnlyOnceTheLevelLoadedThem) {
  WriteSaved("HeroInfo", PlayersHero("200", "50"));
  WriteSaved("MapInfo",
             "<Infos><Info levelId=\"1\" time=\"90\" mapId=\"0\" music=\"99\" "
             "combo=\"0\" pctTime=\"30\" pctHp=\"40\" score=\"4\" /></Infos>");
  StartLevel(1);
  ASSERT_TRUE(LogHas("music index 99"));
  manager().OnGameWin();
  manager().OnPauseMenuClick();
  EXPECT_EQ(First("HeroInfo", "money"), "4321");
}

// A save that fails on the way to an outcome is logged and the outcome follows all the same.
TEST_F(GameManagerTest, AFailedSaveNeverStopsTheOutcome) {
  // A malformed hero copy: time up still ends the level (won: no enemy is left), once.
  WriteSaved("HeroInfo", "<Infos><Info hp=");
  MapRowForLevelOne(2);
  StartLevel(1);
  RunSeconds(3);
  EXPECT_EQ(Count("level.end id=1 result=won"), 1);
  EXPECT_EQ(Count("host.send method=pass"), 1);
  EXPECT_EQ(Count("callback=SaveHeroInfo"), 1);

  // A malformed level list: the win still reaches the result screen and the host's "pass".
  std::filesystem::remove(dataDir() / "HeroInfo.xml");
  WriteSaved("levelLock", "<Infos><Info id=");
  MarkLog();
  StartLevel(1);
  manager().OnGameWin();
  EXPECT_EQ(Count("level.end id=1 result=won"), 1);
  EXPECT_EQ(Count("host.send method=pass"), 1);
  EXPECT_EQ(Part<FakeResult>().states.back(), GameState::Wined);
  EXPECT_EQ(Saved("levelLock"), "<Infos><Info id=");
}

// A data folder that takes no write: the level plays from the built-in documents, ends as ever
// and leaves the folder as it was, with one error line about it. (As root, permissions do not
// stop writes: the read-only case then tells nothing and is left out. A write tried tells, where
// access() would not: under node it reads the permissions and not who asks.)
bool TakesAWrite(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "probe";
  const bool written = std::ofstream(probe).is_open();
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return written;
}

TEST_F(GameManagerTest, AFolderThatTakesNoWritePlaysTheLevelFromTheBuiltInDocuments) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    bool readOnly;  // else a full disk
  };
  for (const Case& c : {Case{"a full disk", false}, Case{"a read-only folder", true}}) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dataDir() / c.name;
    fs::create_directory(folder);
    eng::files::SetPersistentDataPath(folder);
    if (c.readOnly) {
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
      if (TakesAWrite(folder)) continue;
    } else {
      eng::files::SetWriteFailureAfterBytes(0);
    }
    MarkLog();
    StartLevel(1);
    Press(SDL_SCANCODE_G);
    RunSeconds(4);
    eng::files::SetWriteFailureAfterBytes(std::nullopt);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Count("level.start id=1 "), 1);
    EXPECT_EQ(Count("level.end id=1 result=won"), 1);
    EXPECT_EQ(Count("host.send method=pass"), 1);
    EXPECT_EQ(Count(" error what=\"the data folder"), 1);
    EXPECT_EQ(Count(" fault "), 0) << LogText();
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

// Once the level has ended, a death (a blast landing after time-up) and a revive change nothing.
TEST_F(GameManagerTest, ALevelEndsExactlyOnceWhateverDiesAfterIt) {
  StartLevel(1);
  eng::GameObject& window = eng::GameObject::Create("revive window");
  window.SetActive(false);
  manager().showVedioWindow = &window;
  manager().OnGameWinOrLose();
  manager().OnHeroDie();
  EXPECT_FALSE(window.activeSelf());
  manager().OnReliveClick();
  EXPECT_FALSE(GameSetting::isGame);
  EXPECT_EQ(Part<FakeHero>().relives, 0);
  manager().OnGameWin();
  EXPECT_EQ(Count("level.end"), 1);
}

TEST_F(GameManagerTest, LevelTimesAreClampedIntoTheClocksRangeAndCoinsSaturate) {
  struct Case {
    const char* time;
    int seconds;
  };
  for (const Case& c : {Case{"2147483647", 5999}, Case{"6000", 5999}, Case{"5999", 5999}}) {
    MarkLog();
    WriteSaved("MapInfo", std::string("<Infos><Info levelId=\"1\" time=\"") + c.time +
                              "\" mapId=\"0\" music=\"0\" combo=\"0\" pctTime=\"30\" "
                              "pctHp=\"40\" score=\"4\" /></Infos>");
    StartLevel(1);
    Frames(3);
    EXPECT_EQ(TimeManager::Instance()->GetTime(), c.seconds - 1) << c.time;  // counting down
    EXPECT_EQ(Count("error what=\"a level time"), c.seconds == 5999 && c.time[0] != '5' ? 1 : 0);
    EXPECT_TRUE(GameSetting::isGame) << c.time;
  }
  manager().AddMoney(std::numeric_limits<int>::max());
  manager().AddMoney(std::numeric_limits<int>::max());
  EXPECT_EQ(manager().myMoney, std::numeric_limits<int>::max());
  manager().CostMoney(std::numeric_limits<int>::max());
  manager().CostMoney(std::numeric_limits<int>::max());
  manager().CostMoney(std::numeric_limits<int>::max());
  EXPECT_EQ(manager().myMoney, std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace wf
