/*
 * Plays the boss scenes on the HUD: the dialogue window, the warning, the boss bar and the
 * challenge boss that walks on, talks and leaves. Most tests reach the HUD pieces through their
 * Instance() and turn pages with simulated key presses, advancing the world frame by frame. The
 * last two tests set the same boss on the same spot, once as a challenger and once as a plain
 * level boss, to show which of them obeys the game switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/enemies/BossChanllengeManager.h"
#include "game/enemies/BossWarn.h"
#include "game/enemies/ChatWindow.h"
#include "game/enemies/mBossBar.h"

namespace wf::testing {
namespace {

// The enemies' pieces of the HUD on the fixture's canvas.
class BossPresentationTest : public EnemyFixture {
 protected:
  // The templates need "Canvas/UI" from the base fixture as their parent, so its SetUp comes
  // first. One frame then runs before a test uses them.
  void SetUp() override {
    EnemyFixture::SetUp();
    eng::Transform& ui = eng::GameObject::Require("Canvas/UI").transform();
    for (const char* path : {mBossBar::kTemplate, BossWarn::kTemplate, ChatWindow::kTemplate})
      eng::Prefabs::Instantiate(path, ui.position(), {}, &ui);
    Steps(1);
  }

  ChatWindow& Chat() { return *ChatWindow::Instance(); }
  mBossBar& Bar() { return *mBossBar::Instance(); }
  // Press and release each get their own frame, so a following Tap is a new press and not a key
  // still held. One tap costs two frames, 0.04 s.
  void Tap() {
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(SDL_SCANCODE_J, true);
    world().Tick(kStep);
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(SDL_SCANCODE_J, false);
    world().Tick(kStep);
  }
};

TEST_F(BossPresentationTest, TheChallengeBossOfEachLevel) {
  // Levels 0, 3, 6 and 9 map to slots 0 to 3 and the others listed give -1. Level 12 is among
  // those, so the rule of every third level ends after the fourth boss.
  const std::vector<std::pair<int, int>> slots = {{0, 0},  {1, -1}, {2, -1},  {3, 1},
                                                  {4, -1}, {5, -1}, {6, 2},   {7, -1},
                                                  {8, -1}, {9, 3},  {10, -1}, {12, -1}};
  for (const auto& [level, slot] : slots)
    EXPECT_EQ(BossChanllengeManager::SlotOfLevel(level), slot) << "level " << level;
}

TEST_F(BossPresentationTest, AThreePageDialogueClosesOnTheThirdTapWithOneCompletion) {
  Chat().dialogueDict[99] = {"one", "two", "three"};
  int completions = 0;
  eng::Subscription heard = Chat().AddEventChatCompleteHandle([&] { ++completions; });
  Chat().Show(99);
  EXPECT_TRUE(Chat().isChat);
  EXPECT_EQ(Chat().text_content->text(), "one");
  Tap();
  EXPECT_EQ(Chat().text_content->text(), "two");
  Tap();
  EXPECT_EQ(Chat().text_content->text(), "three");
  EXPECT_EQ(completions, 0);
  Tap();
  EXPECT_FALSE(Chat().isChat);
  EXPECT_EQ(completions, 1);
  // The completion comes as the closing starts, not when the window has finished closing.
  EXPECT_TRUE(Chat()._tween->tween()->IsBackwards());  // closing as the event fired
  // A tap on the closed window must not report completion a second time.
  Tap();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(LogHas("chat.show id=99"));
  EXPECT_TRUE(LogHas("chat.complete"));
}

// Opens a dialogue from its own frame update, as a challenge boss does.
class Opener : public eng::Component {
 public:
  void Update() override {
    // Opens just once; otherwise each frame would call Show again and put the first page back.
    if (ChatWindow* chat = ChatWindow::Instance(); chat && !opened) {
      chat->dialogueDict[98] = {"first", "second"};
      chat->Show(98);
      opened = true;
    }
  }
  bool opened = false;
};

// The tap that happens to fall in the frame a window opens was meant for something else.
TEST_F(BossPresentationTest, ATapInTheFrameTheWindowOpensDoesNotTurnItsFirstPage) {
  Opener& opener = eng::GameObject::Create("opener").AddComponent<Opener>();
  // Kept off during the window's first frame, so that the dialogue opens in the very frame that
  // carries the key press below.
  opener.SetEnabled(false);
  eng::Transform& ui = eng::GameObject::Require("Canvas/UI").transform();
  eng::Prefabs::Instantiate(ChatWindow::kTemplate, ui.position(), {}, &ui);  // updated after it
  Steps(1);
  opener.SetEnabled(true);
  eng::Input::BeginFrame();
  eng::Input::KeyEvent(SDL_SCANCODE_J, true);
  world().Tick(kStep);
  ASSERT_TRUE(opener.opened);
  EXPECT_EQ(Chat().text_content->text(), "first");
  // The key goes up first, so that Tap delivers a fresh press, which may turn the page.
  eng::Input::KeyEvent(SDL_SCANCODE_J, false);
  Tap();
  EXPECT_EQ(Chat().text_content->text(), "second");
}

// '%' opens red, '#' opens green and '*' closes either, both at size 25. The first sample
// therefore parses into three runs: the plain start, the red words and the plain "!".
TEST_F(BossPresentationTest, PageMarkersBecomeColourAndSizeMarkup) {
  const std::string shown = ChatWindow::Markup("Beware %the boss*!");
  EXPECT_EQ(shown, "Beware <color=red><size=25>the boss</size></color>!");
  std::vector<eng::TextRun> runs = eng::RichText::Parse(shown);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "the boss");
  EXPECT_EQ(runs[1].style.color, eng::Color::Red());
  EXPECT_EQ(runs[1].style.size, 25);
  // The page text holds a backslash and an "n" as two characters, which must come out as a real
  // line break.
  EXPECT_EQ(ChatWindow::Markup("#Feng*: go.\\nNow"),
            "<color=green><size=25>Feng</size></color>: go.\nNow");
}

TEST_F(BossPresentationTest, EveryChallengeBossHasItsDialogueInTheChatDocument) {
  for (int id : {2001, 2002, 2003, 2004}) {
    ASSERT_TRUE(Chat().dialogueDict.count(id)) << id;
    EXPECT_GE(Chat().dialogueDict.at(id).size(), 3u);
  }
}

// The throw must come before the window counts as open, or isChat would stay set with no page to
// turn.
TEST_F(BossPresentationTest, AnUnknownDialogueIsAFault) {
  EXPECT_THROW(Chat().Show(12345), eng::Fault);
  EXPECT_FALSE(Chat().isChat);
}

TEST_F(BossPresentationTest, TheBossBarsRealFillMovesAtOnceAndItsTrailCatchesUp) {
  // 50 of 200 is 0.25. The trail still stands at 1 after 0.26 s and must have reached 0.25 by 0.62
  // s in all.
  Bar().SetValue(50, 200);
  EXPECT_FLOAT_EQ(Bar().hp_real->GetFillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(Bar().hp->GetFillAmount(), 1);
  RunSeconds(0.26, kStep);
  EXPECT_FLOAT_EQ(Bar().hp->GetFillAmount(), 1);  // the trail waits 0.3 s
  RunSeconds(0.36, kStep);
  EXPECT_FLOAT_EQ(Bar().hp->GetFillAmount(), 0.25f);
}

// An id without a portrait of its own falls back to 2001's. It is tried straight after 2004, so a
// portrait merely left over from the call before would fail.
TEST_F(BossPresentationTest, TheBossBarShowsEachBossesPortrait) {
  for (const auto& [id, portrait] :
       std::vector<std::pair<int, std::string>>{{2001, "portrait_2001"},
                                                {2002, "portrait_2002"},
                                                {2003, "portrait_2003"},
                                                {2004, "portrait_2004"},
                                                {1003, "portrait_2001"}}) {
    Bar().ShowBar(id);
    EXPECT_EQ(Bar()._icon->GetSpriteName(), "Sprites/UI/" + portrait) << id;
  }
  EXPECT_FALSE(Bar().fireGameObject->activeSelf());
}

// The warning and the bar belong to the boss's first frame, not to its creation. Later, 100 off
// 400 leaves a fill of 0.75.
TEST_F(BossPresentationTest, ALevelBossWarnsAndShowsItsBarWhenItFirstAppears) {
  ACTEnemy& boss = Spawn("2003", {3, -1.25f, 0}, Row(2003, 400));
  eng::GameObject& warn = *BossWarn::Instance()->bossWarn;
  EXPECT_FALSE(warn.activeSelf());
  Steps(1);
  EXPECT_TRUE(warn.activeSelf());
  EXPECT_EQ(Bar()._icon->GetSpriteName(), "Sprites/UI/portrait_2003");
  EXPECT_FLOAT_EQ(Bar().hp_real->GetFillAmount(), 1);
  CoolDown();
  boss.CostHP(100);
  EXPECT_FLOAT_EQ(Bar().hp_real->GetFillAmount(), 0.75f);
}

// A challenge boss walks on and talks while the game switch is off and before its cool-down;
// all that while no blow can hurt it. When the dialogue closes it walks off, and once out of
// view it is gone and the level runs.
TEST_F(BossPresentationTest, AChallengeBossWalksOnTalksAndLeavesWithTheGameSwitchOff) {
  ACTEnemy& boss = Spawn("Challenge2001", BossChanllengeManager::kStagePosition,
                         std::make_shared<ACTEnemyData>());
  // The boss is destroyed before the test ends; this reference tells when, and `boss` must not be
  // used after that.
  eng::ObjectRef object = &boss.gameObject();
  Steps(2);
  EXPECT_FALSE(GameSetting::isGame);
  EXPECT_FALSE(boss.canControl);
  const float start = Pos(boss).x;
  Steps(3);
  EXPECT_LT(Pos(boss).x, start);  // walking on before its cool-down
  // The limit of 200 frames, 4 s, makes a boss that never starts talking fail the next check
  // instead of hanging the test.
  for (int i = 0; i < 200 && !Chat().isChat; ++i) Steps(1);
  ASSERT_TRUE(Chat().isChat);
  EXPECT_EQ(boss.challengState, ACTEnemy::BossChallengeState::Chat);
  EXPECT_TRUE(LogHas("chat.show id=2001"));
  EXPECT_LT(Pos(boss).x, Camera().currentPos().x + ACTEnemy::kChatSpotAhead);

  // Lets the cool-down pass first, so that the new enemy's own protection is not what turns the
  // blows aside.
  CoolDown();
  boss.TakeDamage(Hero().gameObject(), 1000);
  boss.TakeBigDamage(Hero().gameObject(), 1000);
  EXPECT_FALSE(boss.isDead);
  EXPECT_FALSE(boss.IsFlying());

  // The number of pages comes from the chat document, so the loop taps until the window closes, at
  // most 20 times.
  for (int i = 0; i < 20 && Chat().isChat; ++i) Tap();
  EXPECT_EQ(boss.challengState, ACTEnemy::BossChallengeState::GoBack);
  // Closing the dialogue does not start the level; the switch comes on only by the time the boss
  // has gone.
  EXPECT_FALSE(GameSetting::isGame);
  for (int i = 0; i < 600 && object; ++i) Steps(1);
  EXPECT_FALSE(object);
  EXPECT_TRUE(GameSetting::isGame);
}

TEST_F(BossPresentationTest, TheSameBossNotOnStageWaitsForTheGameSwitchAndItsCoolDown) {
  GameSetting::isGame = false;
  ACTEnemy& boss = Spawn("2001", BossChanllengeManager::kStagePosition, Row(2001, 300));
  const eng::Vec3 at = Pos(boss);
  // 60 frames are 1.2 s, longer than the cool-down, so the switch must be what holds the boss
  // still.
  Steps(60);
  EXPECT_EQ(Pos(boss), at);
  EXPECT_FALSE(Chat().isChat);
  GameSetting::isGame = true;
  // 0.6 s also covers a cool-down that would only begin once the switch is on.
  Steps(30);
  EXPECT_LT(Pos(boss).x, at.x);
}

}  // namespace
}  // namespace wf::testing
