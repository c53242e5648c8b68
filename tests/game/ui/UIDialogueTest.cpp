/*
 * Exercises the notice that pops up over the HUD: its text and colour, its opening and closing by
 * scale, and the tutorial step it reports on closing. Most tests place one notice from its
 * template under a bare canvas and let frames run while they read its scale, where 0 is hidden and
 * 1 is fully open. The last test loads the play scene instead, because the report depends on the
 * level's GameManager.
 */
#include "game/ui/UIDialogue.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"
#include "game/level/LevelTestSupport.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// The notice from its template on a HUD, paused behind it as the knapsack pauses the game.
class UIDialogueTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    eng::GameObject& canvas = eng::GameObject::Create("Canvas");
    eng::RectTransform::Of(canvas);
    canvas.AddComponent<eng::Canvas>();
    notice_ = &eng::Prefabs::Instantiate(UIDialogue::kTemplate, canvas.transform().position(), {},
                                         &canvas.transform());
    // One frame passes here so that the tests begin with a notice that has already run; the test
    // of an early Show makes its own second notice to avoid this.
    Frames(1);
  }
  UIDialogue& Notice() { return notice_->RequireComponent<UIDialogue>(); }
  float Scale() const { return notice_->transform().localScale().x; }

  eng::GameObject* notice_ = nullptr;
};

TEST_F(UIDialogueTest, RestsHiddenAndPopsOpenWithItsTextWhilePaused) {
  EXPECT_EQ(UIDialogue::Instance(), &Notice());
  EXPECT_FLOAT_EQ(Scale(), 0);
  // With the scale at 0 game time stands still, but RunSeconds counts unscaled time and still
  // ends, so the popup has to move on unscaled time as well.
  eng::Time::setTimeScale(0);
  Notice().Show(eng::Color::Red(), "Coins Shortage!");
  EXPECT_EQ(Notice().tips->text(), "Coins Shortage!");
  EXPECT_EQ(Notice().tips->GetColor(), eng::Color::Red());
  // The scale is read part way at 0.1 s and again at 0.25 s in total, which shows that it grows
  // over time and does not jump to 1.
  RunSeconds(0.1);
  EXPECT_GT(Scale(), 0);
  EXPECT_LT(Scale(), 1);
  RunSeconds(0.15);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(UIDialogueTest, TheSecondOfTwoNoticesIsTheOneShownInWhite) {
  Notice().Show(eng::Color::Red(), "Coins Shortage!");
  // This overload takes no colour and must set white itself, or the red of the first notice would
  // remain.
  Notice().Show("Puchase Successful!");
  RunSeconds(0.3);
  EXPECT_EQ(Notice().tips->text(), "Puchase Successful!");
  EXPECT_EQ(Notice().tips->GetColor(), eng::Color::White());
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(UIDialogueTest, TheCloseButtonShrinksItBackAndItOpensAgain) {
  Notice().Show("DEF Points Max");
  RunSeconds(0.3);
  eng::Transform* close = notice_->transform().Find("btn_close");
  ASSERT_NE(close, nullptr);
  close->gameObject().RequireComponent<eng::Button>().Press();
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Opening again from scale 0 shows that closing left the notice usable. The log check below
  // covers the whole sequence, since the log is captured from SetUp on.
  Notice().Show("DEF Points Max");
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(UIDialogueTest, ANoticeShownBeforeItsFirstFrameStillFindsItsText) {
  eng::GameObject& canvas = eng::GameObject::Require("Canvas");
  // The notice from SetUp still exists, so this also pins down that Instance follows the newest
  // one. No frame runs before Show, so the text has to be found on demand.
  eng::GameObject& second =
      eng::Prefabs::Instantiate(UIDialogue::kTemplate, {}, {}, &canvas.transform());
  UIDialogue& fresh = second.RequireComponent<UIDialogue>();
  EXPECT_EQ(UIDialogue::Instance(), &fresh);
  fresh.Show("Puchase Successful!");
  ASSERT_TRUE(fresh.tips);
  EXPECT_EQ(fresh.tips->text(), "Puchase Successful!");
}

// The tutorial's buying step as the notice reports it.
class CourseStandIn : public eng::Component, public UIDialogue::CourseSteps {
 public:
  void Compele_Buy() override { ++buys; }
  int buys = 0;
};

// The notice of the play scene, with the level controller that says whether the tutorial runs.
class UIDialogueInLevelTest : public testing::DataDirFixture {};

TEST_F(UIDialogueInLevelTest, ClosingReportsTheBuyingStepOnlyDuringTheTutorial) {
  GameSetting::curLevelId = 1;
  eng::Scenes::Load(GameSetting::level_play);
  Frames(2);
  ASSERT_NE(GameManager::Instance(), nullptr);
  ASSERT_NE(UIDialogue::Instance(), nullptr);
  auto& course = eng::GameObject::Create("Course").AddComponent<CourseStandIn>();
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
    course.buys = 0;
    GameManager::Instance()->isCourse = tutorial;
    UIDialogue::Instance()->Show("Puchase Successful!");
    // 15 frames of 1/60 s are 0.25 s, enough for the popup to finish opening before it is closed.
    Frames(15);
    UIDialogue::Instance()->Hide();
    // Checked before another frame runs: the report is made inside Hide itself, not at the end of
    // the shrinking.
    EXPECT_EQ(course.buys, tutorial ? 1 : 0);
    Frames(15);
    EXPECT_FLOAT_EQ(UIDialogue::Instance()->transform().localScale().x, 0);
  }
}

}  // namespace
}  // namespace wf
