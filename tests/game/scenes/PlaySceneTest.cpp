#include "game/scenes/PlayScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/enemies/mBossBar.h"
#include "game/level/GameManager.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/TimeManager.h"
#include "game/ui/UICombo.h"
#include "game/ui/UIGameReslut.h"

namespace wf {
namespace {

// The play scene as its folders build it: each part in its place.
class PlaySceneTest : public testing::DataDirFixture {
 protected:
  void OpenLevel(int level) {
    GameSetting::curLevelId = level;
    eng::Scenes::Load(GameSetting::level_play);
    Frames(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
  }
  static std::vector<std::string> ChildNames(const char* path) {
    std::vector<std::string> names;
    for (eng::Transform* child : eng::GameObject::Require(path).transform().children())
      names.push_back(child->gameObject().name());
    return names;
  }
};

// What is built later draws over what is built earlier: the hit flash under everything, the
// fight HUD, the boss warning and dialogue, the course's banner, the pause panel with its
// button, the knapsack, the revive window, the result screen, the course's tip boxes, the
// player's settings with the layout editor and the gamepad page, the notice. The stick and the
// enemies' floating bars lie under the HUD.
TEST_F(PlaySceneTest, TheHudsLayersDrawInSiblingOrder) {
  OpenLevel(1);
  EXPECT_EQ(ChildNames("Canvas/UI"),
            (std::vector<std::string>{"DisplayBlood", "fightGameObject", "BossWarn", "ChatWindow",
                                      "courseBg", "btn_Shop", "pausePanel", "btn_pause", "Knapsack",
                                      "UIShowVedioWindow", "UIGameReslut", "courseWindow",
                                      "Settings", "LayoutEditor", "PadButtons", "UIDialogue"}));
  EXPECT_EQ(ChildNames("Canvas"), (std::vector<std::string>{"Joystick", "BarManager", "UI"}));
}

TEST_F(PlaySceneTest, TheControllerAndTimerAreWiredToTheHudsOwnObjects) {
  OpenLevel(1);
  GameManager& manager = *GameManager::Instance();
  EXPECT_EQ(manager.uiManager.get(), eng::GameObject::Find("Canvas/UI"));
  EXPECT_EQ(manager.fightGameObject.get(), eng::GameObject::Find("Canvas/UI/fightGameObject"));
  EXPECT_EQ(manager.GameUI.get(), manager.fightGameObject->GetComponent<eng::TweenHolder>());
  EXPECT_EQ(manager.goTips[0]->name(), "goTips_right");
  EXPECT_EQ(manager.goTips[1]->name(), "goTips_left");
  EXPECT_EQ(manager.myMoney_text->gameObject().name(), "myMoney_text");
  EXPECT_EQ(
      manager.myMoney_UI_text->gameObject().transform().parent()->parent()->gameObject().name(),
      "Knapsack");
  EXPECT_EQ(manager.courseWindow->name(), "courseWindow");
  EXPECT_EQ(manager.courseBg->name(), "courseBg");
  ASSERT_NE(TimeManager::Instance(), nullptr);
  EXPECT_EQ(
      TimeManager::Instance()->text_time.get(),
      eng::GameObject::Require("Canvas/UI/fightGameObject/text_time").GetComponent<eng::Text>());
  EXPECT_FALSE(LogHas("fault"));
}

// The frame that builds the scene is drawn before any Start has run or any tween has moved:
// the hit flash must be clear and the result screen hidden already, or the level opens with a
// frame of red or of both result panels.
TEST_F(PlaySceneTest, TheFirstFrameDrawnShowsNoFlashAndNoResultScreen) {
  GameSetting::curLevelId = 1;
  eng::Scenes::Load(GameSetting::level_play);
  Frames(1);
  const auto* flash = eng::GameObject::Require("Canvas/UI/DisplayBlood").GetComponent<eng::Image>();
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->GetColor().a, 0);
  UIGameReslut* screen = UIGameReslut::Instance();
  ASSERT_NE(screen, nullptr);
  for (const eng::ObjectRef& part : {screen->myBg, screen->winPanel, screen->losePanel}) {
    ASSERT_TRUE(part);
    EXPECT_FALSE(part->activeInHierarchy()) << part->name();
  }
}

// Long fights reach three-digit combos: the count, popped to its full size, stays clear of the
// boss's bar at its left.
TEST_F(PlaySceneTest, AThreeDigitComboStaysClearOfTheBossBar) {
  OpenLevel(3);
  UICombo* combo = UICombo::Instance();
  mBossBar* bar = mBossBar::Instance();
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(bar, nullptr);
  combo->transform().setLocalScale({1, 1, 1});
  bar->transform().setLocalScale({1, 1, 1});
  auto& count =
      combo->transform().Find(UICombo::kCountChild)->gameObject().RequireComponent<eng::Text>();
  count.setText("999");
  const eng::RectTransform& place = eng::RectTransform::Of(count.gameObject());
  const eng::ViewRect box = place.GetWorldRect();
  const float toWorld = box.w / place.rect().width;
  const float textLeft = box.x + (box.w - count.PreferredSize().x * toWorld) / 2;  // centred
  const eng::ViewRect frame =
      eng::RectTransform::Of(bar->transform().Find("frame")->gameObject()).GetWorldRect();
  EXPECT_GT(textLeft, frame.x + frame.w);
}

}  // namespace
}  // namespace wf
