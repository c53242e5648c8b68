/*
 * Checks the knapsack's attribute window, where coins buy stat points that stay pending until they
 * are confirmed. A plus press takes coins from the level's purse at once and raises a pending
 * counter; OK moves the points into the hero's record and saves, while Cancel returns the coins.
 * The tests write a hero record, start a level, open the attribute tab and press buttons by path,
 * then compare the purse and the labels with the saved file, since the two differ while points are
 * pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnapsackFixture.h"
#include "game/common/HeroInfo.h"
#include "game/hero/UIHeroBarManager.h"
#include "game/host/UIShowVedioWindow.h"

namespace wf::testing {
namespace {

class AttrWindowTest : public KnapsackFixture {
 protected:
  // For "hp" this gives the panel path followed by attrWindow/row_hp/btn_add_hp.
  static std::string PlusPath(const char* stat) {
    return std::string(kPanel) + "attrWindow/row_" + stat + "/btn_add_" + stat;
  }
  // One press and release of a plus button.
  void Plus(const char* stat) { TapPath(PlusPath(stat)); }
  void Ok() { TapPath(std::string(kPanel) + "attrWindow/btn_ok"); }
  void Cancel() { TapPath(std::string(kPanel) + "attrWindow/btn_cancel"); }
  int Coins() { return Level().myMoney; }
};

TEST_F(AttrWindowTest, ExactlyThePriceBuysAPointAndOneCoinLessIsRefusedInRed) {
  struct Case {
    int coins;
    bool buys;
  };
  for (const Case c : {Case{10, true}, Case{9, false}}) {
    SCOPED_TRACE(c.coins);
    NextCase();
    HeroRecord(c.coins);
    StartKnapsackLevel();
    OpenKnapsack("tab_attr");
    Plus("hp");
    EXPECT_EQ(Attr().hpPoint, c.buys ? 1 : 0);
    EXPECT_EQ(TextOf(Attr().addHp), c.buys ? "+1" : "0");
    // A point of hp costs 10 coins: 10 coins drop to 0, while 9 are refused and stay 9.
    EXPECT_EQ(Coins(), c.buys ? 0 : 9);
    if (!c.buys) {
      EXPECT_EQ(NoticeText(), "Coins Shortage!");
      EXPECT_EQ(NoticeColor(), UIDialogue::kRefusal);
    }
    EXPECT_EQ(SavedAttr("HeroInfo", "money"), std::to_string(c.coins)) << "nothing saved yet";
  }
}

TEST_F(AttrWindowTest, DefenceStopsAtFiftyWithAWhiteNoticeAndTheOtherStatsHaveNoLimit) {
  struct Case {
    int def;
    int presses;
    int bought;
  };
  // From 49 the first press reaches the limit of 50 and the second is refused; from 50 the first
  // is refused already. Both cases therefore end with the notice, and only a bought point costs
  // its 50 coins.
  for (const Case c : {Case{49, 2, 1}, Case{50, 1, 0}}) {
    SCOPED_TRACE(c.def);
    NextCase();
    HeroRecord(1000, 200, 100, 10, c.def);
    StartKnapsackLevel();
    OpenKnapsack("tab_attr");
    for (int i = 0; i < c.presses; ++i) Plus("def");
    EXPECT_EQ(Attr().defPoint, c.bought);
    EXPECT_EQ(Coins(), 1000 - 50 * c.bought);
    EXPECT_EQ(NoticeText(), "DEF Points Max");
    EXPECT_EQ(NoticeColor(), eng::Color::White());
  }
  // This goes on in the last case's level, where the refused press left all 1000 coins to pay for
  // more points than defence would allow.
  for (int i = 0; i < 60; ++i) Plus("mp");
  EXPECT_EQ(Attr().mpPoint, 60);
}

TEST_F(AttrWindowTest, CancelGivesThePendingCoinsBackAndShowsZero) {
  HeroRecord(100);
  StartKnapsackLevel();
  OpenKnapsack("tab_attr");
  for (int i = 0; i < 3; ++i) Plus("hp");
  EXPECT_EQ(TextOf(Attr().addHp), "+3");
  EXPECT_EQ(Coins(), 70);
  Cancel();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(TextOf(Attr().addHp), "0");
  // Pending points are kept apart from the record, so Cancel has no stat to undo.
  EXPECT_EQ(Attr().info->hp, 200) << "the record never had the points";
  EXPECT_EQ(SavedAttr("HeroInfo", "money"), "100") << "Cancel writes nothing";
}

TEST_F(AttrWindowTest, OkWithNothingPendingStillSavesCoinsAndStatsAndReinstallsTheRecord) {
  HeroRecord(100, 180, 90, 12, 7);
  StartKnapsackLevel();
  Level().AddMoney(7);  // a coin picked up
  // Zeroed so that a reinstall is visible: OK changes no stat here, and only installing the record
  // again brings back 180.
  Data().heroInfo->startHp = 0;
  OpenKnapsack("tab_attr");
  Ok();
  EXPECT_EQ(SavedAttr("HeroInfo", "money"), "107");
  EXPECT_EQ(SavedAttr("HeroInfo", "hp"), "180");
  EXPECT_EQ(SavedAttr("HeroInfo", "def"), "7");
  EXPECT_EQ(Data().heroInfo->startHp, 180) << "the record was installed in the hero again";
  EXPECT_TRUE(LogHas("attr.ok hp=180 mp=90 atk=12 def=7"));
}

TEST_F(AttrWindowTest, OkWithTenHpKeepsTheCurrentHpUnderAMaximumTenHigher) {
  HeroRecord(100);
  StartKnapsackLevel();
  // 50 less the 2 blocked costs 48, leaving 152 of 200. The ten points bought next use up all 100
  // coins and raise only the maximum, to 210.
  Data().CostHP(50);  // defence 5 blocks 2
  OpenKnapsack("tab_attr");
  for (int i = 0; i < 10; ++i) Plus("hp");
  Ok();
  EXPECT_EQ(UIHeroBarManager::Instance()->hp_text->text(), "152/210");
  EXPECT_EQ(TextOf(Knapsack().mHp_text), "152/210");
  EXPECT_EQ(TextOf(Attr()._hp), "210");
  EXPECT_EQ(TextOf(Attr().addHp), "0");
  EXPECT_EQ(SavedAttr("HeroInfo", "hp"), "210");
  EXPECT_EQ(SavedAttr("HeroInfo", "money"), "0");
}

TEST_F(AttrWindowTest, ANegativeStatShowsAndSavesAsZero) {
  HeroRecord(100, 200, 100, -5, -1);
  StartKnapsackLevel();
  EXPECT_EQ(TextOf(Attr()._atk), "0");
  EXPECT_EQ(TextOf(Attr()._def), "0");
  // The handler is called directly because this test never opens the window.
  Attr().OkClick();
  EXPECT_EQ(SavedAttr("HeroInfo", "atk"), "0");
  EXPECT_EQ(SavedAttr("HeroInfo", "def"), "0");
}

TEST_F(AttrWindowTest, AHeldPlusButtonBuysAgainEveryTwentiethRenderedFrameUntilReleased) {
  HeroRecord(1000);
  StartKnapsackLevel();
  OpenKnapsack("tab_attr");
  PointerFrame(eng::Input::PointerAction::Down, Centre(PlusPath("hp")));
  std::vector<int> boughtOn;
  // Seventy frames go past the third repeat at 60 and stop before a fourth at 80.
  for (int frame = 1; frame <= 70; ++frame) {
    const int before = Attr().hpPoint;
    Hold(1);
    if (Attr().hpPoint != before) boughtOn.push_back(frame);
  }
  EXPECT_EQ(boughtOn, (std::vector<int>{20, 40, 60}));
  EXPECT_EQ(eng::Time::timeScale(), 0) << "frames, not game time, are counted";
  Up(PlusPath("hp"));
  Hold(40);
  // Three points come from the hold and one from the press itself, 40 coins in all. The 40 frames
  // after the release would have bought two more if the button still counted as held.
  EXPECT_EQ(Attr().hpPoint, 4);
  EXPECT_EQ(Coins(), 960);
}

// Points bought but neither confirmed nor cancelled are settled before every save of the purse
// but OK's: their coins come back and are saved with the rest.
TEST_F(AttrWindowTest, PendingPointsAreCancelledAndTheirCoinsSavedWheneverTheLevelEndsOrIsLeft) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to this plain function pointer.
    void (*end)(GameManager&);
  };
  const Case cases[] = {
      {"won", [](GameManager& level) { level.OnGameWin(); }},
      {"lost", [](GameManager& level) { level.OnGameLose(); }},
      {"hero died", [](GameManager& level) { level.OnHeroDie(); }},
      {"restart", [](GameManager& level) { level.OnPasueRestartClick(); }},
      {"menu", [](GameManager& level) { level.OnPauseMenuClick(); }},
      {"continue", [](GameManager& level) { level.OnGaemResultContinueClick(); }},
      {"time up", [](GameManager& level) { level.OnGameWinOrLose(); }},
      {"revive window's menu",
       [](GameManager&) {
         // This way out does not start at the GameManager, so the window is created on the spot
         // and its own handler is called.
         eng::GameObject::Create("UIShowVedioWindow").AddComponent<UIShowVedioWindow>().OnNoClick();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    HeroRecord(100);
    StartKnapsackLevel();
    OpenKnapsack("tab_attr");
    for (int i = 0; i < 3; ++i) Plus("hp");
    // The purse now holds 100 - 30 + 5 = 75. Settling the three pending points returns 30, which
    // gives the 105 expected below.
    Level().AddMoney(5);
    c.end(Level());
    EXPECT_GE(Level().myMoney, 105) << "a win adds its bonus";
    // Compared with the live purse rather than a fixed sum, so the same check also covers the win
    // with its bonus.
    EXPECT_EQ(SavedAttr("HeroInfo", "money"), std::to_string(Level().myMoney));
    // The pending points were refunded, not granted, so the saved hp stays at its starting 200.
    EXPECT_EQ(SavedAttr("HeroInfo", "hp"), "200");
    EXPECT_EQ(Attr().hpPoint, 0);
    EXPECT_EQ(TextOf(Attr().addHp), "0");
    Frames(2);  // a scene the end asked for is loaded
  }
}

}  // namespace
}  // namespace wf::testing
