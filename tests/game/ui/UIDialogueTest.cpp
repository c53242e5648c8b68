#include "game/ui/UIDialogue.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    Frames(1);
  }
  UIDialogue& Notice() { return notice_->RequireComponent<UIDialogue>(); }
  float Scale() const { return notice_->transform().localScale().x; }

  eng::GameObject* notice_ = nullptr;
};

TEST_F(UIDialogueTest, RestsHiddenAndPopsOpenWithItsTextWhilePaused) {
  EXPECT_EQ(UIDialogue::Instance(), &Notice());
  EXPECT_FLOAT_EQ(Scale(), 0);
  eng::Time::setTimeScale(0);
  Notice().Show(eng::Color::Red(), "Coins Shortage!");
  EXPECT_EQ(Notice().tips->text(), "Coins Shortage!");
  EXPECT_EQ(Notice().tips->GetColor(), eng::Color::Red());
  RunSeconds(0.1);
  EXPECT_GT(Scale(), 0);
  EXPECT_LT(Scale(), 1);
  RunSeconds(0.15);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(UIDialogueTest, TheSecondOfTwoNoticesIsTheOneShownInWhite) {
  Notice().Show(eng::Color::Red(), "Coins Shortage!");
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
  Notice().Show("DEF Points Max");
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(UIDialogueTest, ANoticeShownBeforeItsFirstFrameStillFindsItsText) {
  eng::GameObject& canvas = eng::GameObject::Require("Canvas");
  eng::GameObject& second =
      eng::Prefabs::Instantiate(UIDialogue::kTemplate, {}, {}, &canvas.transform());
  UIDialogue& fresh = second.RequireComponent<UIDialogue>();
  EXPECT_EQ(UIDialogue::Instance(), &fresh);
  fresh.Show("Puchase Successful!");
  ASSERT_TRUE(fresh.tips);
  EXPECT_EQ(fresh.tips->text(), "Puchase Successful!");
}

}  // namespace
}  // namespace wf
