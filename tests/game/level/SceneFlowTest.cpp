/*
 * Moves the game from scene to scene by pressing buttons found by their hierarchy path, and checks
 * which scene is active afterwards. A test loads its starting scene, triggers a button or a
 * GameManager handler, runs frames so that the requested load takes effect, then reads the active
 * scene id. GameSetting's static fields carry the chosen level and the next scene across loads, so
 * a test that enters the play scene directly sets curLevelId before opening it.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"
#include "game/ui/UIKnapsack.h"

namespace wf {
namespace {

class SceneFlowTest : public testing::DataDirFixture {
 protected:
  void Open(int scene) {
    eng::Scenes::Load(scene);
    Frames(1);
  }
  eng::Button& ButtonAt(const char* path) {
    return eng::GameObject::Require(path).RequireComponent<eng::Button>();
  }
  // Frames until the scene is shown, at most three seconds of them (the loading bar alone
  // takes 100 frames).
  bool ReachScene(int scene) {
    // The loop ends on the first match, so a quick load costs no extra frames. The id is read
    // again after it, so a scene reached by the very last frame still counts.
    for (int i = 0; i < 180 && eng::Scenes::ActiveSceneId() != scene; ++i) Frames(1);
    return eng::Scenes::ActiveSceneId() == scene;
  }
};

TEST_F(SceneFlowTest, FromTheMenuThroughTheLevelSelectAndTheLoadingIntoTheChosenLevel) {
  Open(GameSetting::level_mainMenu);
  ButtonAt("Canvas/UI/btn_start").Press();
  Frames(1);
  ASSERT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_select);

  EXPECT_TRUE(ButtonAt("Canvas/UI/stage_0/level_0").interactable());
  EXPECT_FALSE(ButtonAt("Canvas/UI/stage_1/level_1").interactable());  // locked at first
  ButtonAt("Canvas/UI/stage_0/level_0").Press();
  ButtonAt("Canvas/UI/btn_challenge").Press();
  Frames(1);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_loading);
  // While the loading scene is active, the real destination waits in NextSceneId.
  EXPECT_EQ(GameSetting::NextSceneId, GameSetting::level_play);
  EXPECT_EQ(GameSetting::curLevelId, 0);
  ASSERT_TRUE(ReachScene(GameSetting::level_play));
  Frames(1);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance()->curLevelId, 0);
  EXPECT_TRUE(LogHas("level.start id=0"));
}

TEST_F(SceneFlowTest, TheResultsContinueLeadsThroughTheLoadingToTheLevelSelect) {
  GameSetting::curLevelId = 1;
  Open(GameSetting::level_play);
  Frames(1);
  GameManager::Instance()->OnGaemResultContinueClick();
  Frames(1);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_loading);
  EXPECT_TRUE(ReachScene(GameSetting::level_select));
}

TEST_F(SceneFlowTest, ThePausePanelsButtonsRestartOrLeaveTheLevel) {
  GameSetting::curLevelId = 1;
  Open(GameSetting::level_play);
  Frames(1);
  ButtonAt("Canvas/UI/btn_pause").Press();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  ButtonAt("Canvas/UI/pausePanel/panel/btn_continue").Press();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  // Find yields null for the closed panel, so a null result is how the test sees that it is
  // hidden.
  EXPECT_EQ(eng::GameObject::Find("Canvas/UI/pausePanel"), nullptr);  // hidden again

  ButtonAt("Canvas/UI/btn_pause").Press();
  // Restart is pressed while the game is paused. The scene id is the same before and after, so the
  // time scale of 1 and isGame below are what show that the pause did not carry over into the
  // level.
  ButtonAt("Canvas/UI/pausePanel/panel/btn_restart").Press();
  Frames(2);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_play);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_TRUE(GameSetting::isGame);

  ButtonAt("Canvas/UI/btn_pause").Press();
  ButtonAt("Canvas/UI/pausePanel/panel/btn_menu").Press();
  Frames(1);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_mainMenu);
}

TEST_F(SceneFlowTest, TheKnapsackButtonsPauseAndResume) {
  GameSetting::curLevelId = 1;
  Open(GameSetting::level_play);
  Frames(1);
  ButtonAt("Canvas/UI/btn_Shop").Press();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  ASSERT_NE(eng::GameObject::Find("Canvas/UI/Knapsack"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("Canvas/UI/Knapsack/panel/myMoney_UI_text")
                ->RequireComponent<eng::Text>()
                .text(),
            "100");
  ButtonAt("Canvas/UI/Knapsack/panel/btn_close").Press();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(UIKnapsack::Instance()->isShow);
}

}  // namespace
}  // namespace wf
