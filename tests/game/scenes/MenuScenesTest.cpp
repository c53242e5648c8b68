/*
 * Checks the splash and the main menu: scene changes, the music switch, test mode and the messages
 * exchanged with the host. OpenMenu sets StartScene's static test flag, loads the menu and runs a
 * frame so that it has started; the tests then tap buttons and read the scene, the settings or the
 * host's received messages. Outside test mode, exit is a round trip: the menu asks the host, and
 * the application quits only once the host calls back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/GuiLabel.h"
#include "engine/ui/Image.h"
#include "game/common/BgmManager.h"
#include "game/common/GameSetting.h"
#include "game/host/HostBridge.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/MenuTestSupport.h"
#include "game/ui/StartScene.h"

namespace wf {
namespace {

class MenuScenesTest : public testing::MenuFixture {
 protected:
  void TearDown() override {
    // The flag is static, so without this a test-mode menu would leak into the next test.
    StartScene::sceneIsTest = false;
    MenuFixture::TearDown();
  }
  StartScene& OpenMenu(bool testMode) {
    // Set before the load, because the menu takes its mode from this flag when it starts.
    StartScene::sceneIsTest = testMode;
    Open(GameSetting::level_mainMenu);
    Frames(1);  // first started
    eng::GameObject* menu = eng::GameObject::Find(StartScene::kObjectName);
    EXPECT_NE(menu, nullptr);
    return menu->RequireComponent<StartScene>();
  }
};

TEST_F(MenuScenesTest, TheSplashOpensTheNextScreenAfterFourSeconds) {
  Open(kSplashSceneId);
  // Stopping just short of four seconds makes a splash that leaves too early fail as well.
  RunSeconds(3.9);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), kSplashSceneId);
  EXPECT_TRUE(Reach(SceneAfterSplash(), 30));
}

TEST_F(MenuScenesTest, TheMenuSetsTheTestModeFromItsSceneAndPlaysItsMusic) {
  // Starts with the opposite value, so the false read below must have been written by the menu.
  GameSetting::isTest = true;
  StartScene& menu = OpenMenu(false);
  EXPECT_FALSE(GameSetting::isTest);
  EXPECT_TRUE(menu.bgMusic->isPlaying());
  EXPECT_TRUE(menu.bgMusic->loop());
  EXPECT_EQ(menu.musicButton->GetSpriteName(), menu.musicOpen);
  EXPECT_EQ(host().received().front(), "start");
  EXPECT_EQ(eng::GuiLabel::pendingCount(), 0u);

  OpenMenu(true);
  EXPECT_TRUE(GameSetting::isTest);
  EXPECT_GT(eng::GuiLabel::pendingCount(), 0u);  // the test-mode label, every frame
}

TEST_F(MenuScenesTest, TheMusicButtonSwitchesTheMusicAndItsPicture) {
  StartScene& menu = OpenMenu(false);
  Tap("Canvas/UI/btn_music");
  EXPECT_FALSE(GameSetting::isMusic);
  EXPECT_FALSE(menu.bgMusic->isPlaying());
  EXPECT_EQ(menu.musicButton->GetSpriteName(), menu.musicClose);
  EXPECT_TRUE(LogHas("setting music=0 sound=1 joystick=fixed"));
  // The menu remembers it on the next visit.
  StartScene& again = OpenMenu(false);
  EXPECT_FALSE(again.bgMusic->isPlaying());
  Tap("Canvas/UI/btn_music");
  EXPECT_TRUE(again.bgMusic->isPlaying());
}

TEST_F(MenuScenesTest, StartOpensTheLevelSelect) {
  OpenMenu(false);
  Tap("Canvas/UI/btn_start");
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_select);
}

TEST_F(MenuScenesTest, InTestModeExitQuitsAtOnceAndTellsTheHostNothing) {
  OpenMenu(true);
  Tap("Canvas/UI/btn_exit");
  EXPECT_TRUE(eng::Application::quitRequested());
  // An empty list means that even the "start" message, which a normal menu sends on opening, is
  // held back in test mode.
  EXPECT_TRUE(host().received().empty());
}

TEST_F(MenuScenesTest, OtherwiseExitAsksTheHostAndQuitsWhenItAnswers) {
  OpenMenu(false);
  Tap("Canvas/UI/btn_exit");
  EXPECT_FALSE(eng::Application::quitRequested());
  EXPECT_EQ(host().received().back(), "exit");
  // The desktop host asks to confirm; leaving answers ExitFromJava.
  Tap("DesktopHost/exit/panel/btn_leave");
  EXPECT_TRUE(LogHas("host.callback object=StartScene method=ExitFromJava"));
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(MenuScenesTest, OtherGamesAsksTheHostForItsPage) {
  OpenMenu(false);
  Tap("Canvas/UI/btn_more");
  EXPECT_EQ(host().received().back(), "moreGame");
  EXPECT_NE(eng::GameObject::Find("DesktopHost/more"), nullptr);
}

TEST_F(MenuScenesTest, OneMusicKeeperSurvivesHoweverOftenTheMenuOpens) {
  // Returning to the menu several times would pile up keepers if a later visit added its own. The
  // count is taken in the level select, so it also shows that the keeper outlives the menu scene.
  for (int visit = 0; visit < 3; ++visit) {
    OpenMenu(false);
    Open(GameSetting::level_select);
  }
  const auto keepers = world().FindObjectsOfType<BgmManager>();
  ASSERT_EQ(keepers.size(), 1u);
  EXPECT_EQ(keepers[0]->gameObject().name(), BgmManager::kSurvivorName);
}

}  // namespace
}  // namespace wf
