/*
 * Plays level 1 to a win or a defeat and checks what the result screen shows, stores and logs. The
 * fixture writes the level's targets first and then starts the level, so the screen loads them
 * while still hidden. A win is set up through the combo, the timer and the hero's health before
 * the manager is told of it, since the grade is worked out from those three at that moment.
 * Further tests cover the corner buttons, the room for the widest values and the counting up of
 * the coins.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayHud.h"
#include "game/data/XmlManager.h"
#include "game/items/ItemsFixture.h"
#include "game/level/TimeManager.h"
#include "game/ui/UICombo.h"
#include "game/ui/UIGameReslut.h"
#include "game/ui/UIResultItem.h"

namespace wf::testing {
namespace {

// Level 1 of the play scene with its result screen, against targets the test sets: a combo of
// 12, half of 90 s and half of the hero's 200 HP, with the grade B stored.
class ResultScreenTest : public ItemsFixture {
 protected:
  // The document has to be written before the level starts, because the screen takes its targets
  // and the stored grade from it. The score is stored as a number: 0 is S, 1 is A and 2 is B, so a
  // lower number is a better grade.
  void SetUp() override {
    ItemsFixture::SetUp();
    WriteSaved("MapInfo",
               "<Infos><Info levelId=\"1\" time=\"90\" mapId=\"0\" music=\"0\" combo=\"12\" "
               "pctTime=\"50\" pctHp=\"50\" score=\"2\" /></Infos>");
    StartItemsLevel();
  }
  UIGameReslut& Screen() { return *UIGameReslut::Instance(); }
  // Reads the saved document again on each call, so it sees what was written and not what the
  // screen holds in memory. The first row is enough, as SetUp writes a single level.
  std::string StoredGrade() {
    return XmlManager::GetXml("MapInfo", "/Infos/Info", false)[0].attribute("score").value();
  }
  // Plays out a run to its win: the hits of a chain, the seconds left, the health lost.
  void Win(int hits, int secondsLeft, int hpLost) {
    // The order matters: the win comes last, because the grade is taken from the combo, the time
    // and the health as they stand when it is called.
    for (int i = 0; i < hits; ++i) UICombo::Instance()->AddCombo();
    TimeManager::Instance()->SetTime(secondsLeft);
    // Defence takes 5 % off the loss, so 80 costs 76 and 120 costs 114.
    if (hpLost > 0) Data().CostHP(hpLost);
    GameManager::Instance()->OnGameWin();
  }
  // An empty reference counts as not shown. It asks for the object's own flag, so a hidden parent
  // makes no difference here.
  static bool Shown(const eng::ObjectRef& object) { return object && object->activeSelf(); }
};

TEST_F(ResultScreenTest, TheScreenWaitsHiddenUntilTheLevelEnds) {
  EXPECT_FALSE(Shown(Screen().myBg));
  EXPECT_FALSE(Shown(Screen().winPanel));
  EXPECT_FALSE(Shown(Screen().losePanel));
  // The targets are already loaded while the screen is hidden, so a win can be graded at once.
  EXPECT_EQ(Screen().scoreInfo.standardCombo, 12);
  EXPECT_EQ(Screen().scoreInfo.startTime, 90);
  EXPECT_EQ(Screen().orignalScore, ScoreGrade::B);
}

// The grade is what this run earns; stored is the number in the document afterwards, which differs
// from it when the stored B is better or equal.
struct StoreCase {
  const char* name;
  int hits, secondsLeft, hpLost;
  const char* grade;
  const char* stored;
};

TEST_F(ResultScreenTest, AWinStoresItsGradeOnlyWhenItBeatsTheStoredOne) {
  // The time target is 45 s, half of 90, so 45 passes and 44 fails. A combo of 11 misses 12. A
  // loss of 120 costs 114 and leaves 86 of 200, or 43 %, under the 50 % asked. The four runs
  // therefore miss none, one, two and three targets.
  const StoreCase cases[] = {
      {"S replaces B", 12, 45, 0, "S", "0"},
      {"A replaces B", 12, 44, 0, "A", "1"},
      {"B leaves B", 11, 44, 0, "B", "2"},
      {"C leaves B", 11, 44, 120, "C", "2"},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own level with B stored again. Without this the S of the first case
    // would stay in the document, and no later grade could beat it.
    SetUp();
    Win(c.hits, c.secondsLeft, c.hpLost);
    ASSERT_TRUE(Screen().GetGrade().has_value());
    EXPECT_EQ(Screen().GetGrade()->grade, c.grade);
    EXPECT_EQ(StoredGrade(), c.stored);
    EXPECT_TRUE(Shown(Screen().winPanel));
    EXPECT_EQ(Screen().img_score->GetSpriteName(), std::string("Sprites/UI/grade_") + c.grade);
    // The health is left open in this check: the text ends at its label, so the cases need not
    // list the value.
    EXPECT_TRUE(LogHas(std::string("level.end id=1 result=won grade=") + c.grade + " combo=" +
                       std::to_string(c.hits) + " time=" + std::to_string(c.secondsLeft) + " hp="));
    TearDown();
  }
}

TEST_F(ResultScreenTest, TheWinPanelShowsEachValueBesideItsTargetMarkedMetOrMissed) {
  Win(14, 38, 80);  // 200 HP less 80 through 5 % defence: 124 left
  const UIResultItem& combo = *Screen().comboItem;
  const UIResultItem& time = *Screen().timeItem;
  const UIResultItem& hp = *Screen().hpItem;
  EXPECT_EQ(combo.myValue->text(), "14");
  EXPECT_EQ(combo.target->text(), "of 12");
  EXPECT_EQ(combo.verdict->text(), "met");
  EXPECT_TRUE(Shown(combo.flame));
  EXPECT_EQ(time.myValue->text(), "38");
  // The time target is shown in seconds, 50 % of 90, while the health target is shown as a
  // percentage.
  EXPECT_EQ(time.target->text(), "of 45 s");
  EXPECT_EQ(time.verdict->text(), "missed");
  EXPECT_FALSE(Shown(time.flame));
  EXPECT_EQ(hp.myValue->text(), "124");
  // 124 of 200 is 62 %, set beside the 50 % asked for.
  EXPECT_EQ(hp.target->text(), "62 % of 50 %");
  EXPECT_EQ(hp.verdict->text(), "met");
  EXPECT_TRUE(Shown(hp.flame));
  // One target missed out of three, the time, gives an A.
  EXPECT_EQ(Screen().GetGrade()->grade, "A");
}

TEST_F(ResultScreenTest, ADefeatShowsTheLosePanelAndChangesNoGrade) {
  // One hit is made first, so the defeat comes with a combo that is not zero.
  UICombo::Instance()->AddCombo();
  GameManager::Instance()->OnGameLose();
  EXPECT_TRUE(Shown(Screen().myBg));
  EXPECT_TRUE(Shown(Screen().losePanel));
  EXPECT_FALSE(Shown(Screen().winPanel));
  for (const eng::Ref<UIResultItem>& item :
       {Screen().comboItem, Screen().timeItem, Screen().hpItem})
    EXPECT_FALSE(item->gameObject().activeSelf());
  // A defeat is not graded at all: the stored B stays and the screen holds no grade.
  EXPECT_EQ(StoredGrade(), "2");
  EXPECT_FALSE(Screen().GetGrade().has_value());
  // The line break right after the result shows that a defeat is logged without the grade, combo,
  // time and health that follow a win.
  EXPECT_TRUE(LogHas("level.end id=1 result=lost\n"));
}

// Over either panel the knapsack and pause buttons are gone: nothing is left for them to open.
TEST_F(ResultScreenTest, TheCornerButtonsLeaveWhenTheLevelEnds) {
  // Holds the manager's method that ends the level, so a win and a defeat run through the same
  // checks.
  struct Outcome {
    const char* name;
    void (GameManager::*end)();
  };
  for (const Outcome& c :
       {Outcome{"won", &GameManager::OnGameWin}, Outcome{"lost", &GameManager::OnGameLose}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const char* path : {PlayHud::kShopButtonPath, PlayHud::kPauseButtonPath}) {
      ASSERT_NE(PlayHud::Find(path), nullptr) << path;
      // The buttons are seen active before the end, so their absence afterwards is the work of the
      // level's end.
      EXPECT_TRUE(PlayHud::Find(path)->activeInHierarchy()) << path;
    }
    (GameManager::Instance()->*c.end)();
    for (const char* path : {PlayHud::kShopButtonPath, PlayHud::kPauseButtonPath}) {
      EXPECT_FALSE(PlayHud::Find(path)->activeInHierarchy()) << path;
    }
    TearDown();
  }
}

// The left and right ends of a label's rectangle, in its row.
struct Span {
  float left, right;
};
// The position is that of the pivot, so the left end lies pivot times width before it: at x = 200
// with a width of 100 and a pivot of 1, the label runs from 100 to 200. Positions are taken as
// counted from the row's left edge.
Span SpanOf(const eng::Component& label) {
  const eng::RectTransform& r = eng::RectTransform::Of(label.gameObject());
  const float left = r.anchoredPosition().x - r.sizeDelta().x * r.pivot().x;
  return {left, left + r.sizeDelta().x};
}

// The widest values a strong hero brings: four-digit health, untouched (100 %), a three-digit
// combo, the highest target. Each row's caption, value and target stay apart and inside it.
TEST_F(ResultScreenTest, TheWidestValuesFitTheirRowsWithoutTouching) {
  for (const eng::Ref<UIResultItem>& item :
       {Screen().comboItem, Screen().timeItem, Screen().hpItem}) {
    item->myValue->setText(item == Screen().hpItem ? "9999" : "999");
    item->target->setText(item == Screen().hpItem ? "100 % of 70 %" : "of 180 s");
    item->verdict->setText("missed");
    auto* caption = item->transform().Find("name")->gameObject().GetComponent<eng::Text>();
    ASSERT_NE(caption, nullptr);
    SCOPED_TRACE(caption->text());
    const float rowWidth = eng::RectTransform::Of(item->gameObject()).sizeDelta().x;
    // A rectangle may be wider than its text, so the text's own width is used. The caption is
    // measured from its left end and the value back from its right end, which fits a caption set
    // to the left and a value set to the right.
    const float captionEnd = SpanOf(*caption).left + caption->PreferredSize().x;
    const float valueStart = SpanOf(*item->myValue).right - item->myValue->PreferredSize().x;
    // At least 6 units have to stay free between the two.
    EXPECT_LT(captionEnd + 6, valueStart) << "the caption runs into the value";
    // The target and the verdict must each fit into their own rectangle, and that rectangle must
    // end inside the row.
    for (eng::Text* note : {item->target.get(), item->verdict.get()}) {
      const Span span = SpanOf(*note);
      EXPECT_LE(note->PreferredSize().x, span.right - span.left)
          << "'" << note->text() << "' runs out of its place";
      EXPECT_LE(span.right, rowWidth);
    }
  }
}

// The credit and the count-up are separate: the purse and the saved record change at once and a
// single time, while the label climbs over the following steps and starts over on each call.
TEST_F(ResultScreenTest, AddCoinCreditsOnceAndEveryCallCountsUpAfresh) {
  GameManager& level = *GameManager::Instance();
  const int purse = level.myMoney;
  // The label is set to the purse by hand, so the climb has a known start.
  Screen().text_coin->setText(std::to_string(purse));
  Screen().AddCoin(0);
  EXPECT_EQ(level.myMoney, purse + 100) << "0 counts as 100, credited at once";
  EXPECT_EQ(XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute("money").value(),
            std::to_string(purse + 100))
      << "and saved at once";
  // After ten steps the label must be on its way, strictly between the old and the new sum; 200
  // more are enough for it to arrive and stay there.
  Steps(10);
  const int climbing = std::stoi(Screen().text_coin->text());
  EXPECT_GT(climbing, purse);
  EXPECT_LT(climbing, purse + 100);
  Steps(200);
  EXPECT_EQ(Screen().text_coin->text(), std::to_string(purse + 100));

  // The 50 is not paid out. The label goes back to the first sum and climbs to the same purse +
  // 100 as before, not to purse + 150.
  Screen().AddCoin(50);
  EXPECT_EQ(level.myMoney, purse + 100) << "credited once per screen";
  EXPECT_EQ(Screen().text_coin->text(), std::to_string(purse)) << "the count-up starts over";
  Steps(200);
  EXPECT_EQ(Screen().text_coin->text(), std::to_string(purse + 100));
}

}  // namespace
}  // namespace wf::testing
