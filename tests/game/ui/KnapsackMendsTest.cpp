/*
 * Drives the knapsack of a running level and compares the live slots and stats with the saved
 * documents, so that what the player holds and what is on disk can be checked against each other.
 * Most tests write their documents first and start the level after, because the slots and stats
 * are read from them. They then act by pointer, by key or by direct calls. Tables of cases end the
 * previous scene before writing, since a scene's end can itself save the slots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "KnapsackFixture.h"
#include "engine/core/Log.h"
#include "game/actors/SkillEffect.h"
#include "game/common/GameSetting.h"
#include "game/hero/ACTHeroAttack.h"

namespace wf::testing {
namespace {

constexpr int kTea = 3001;

// A log stream that hands each whole line to a callback as it is written: a test sees the
// documents as they stand right after each save.
class LineWatcher : public std::streambuf {
 public:
  // No put area is ever set, so the stream passes its characters one at a time to overflow, which
  // is what lets a line be reported the moment its newline arrives.
  explicit LineWatcher(std::function<void(const std::string&)> onLine)
      : onLine_(std::move(onLine)) {}

 protected:
  int overflow(int c) override {
    // Any value but eof means success; returning eof here would put the stream into a failed
    // state.
    if (c == traits_type::eof()) return 0;
    if (c == '\n') {
      // The callback gets a reference to the buffer that is cleared next, so it must copy whatever
      // it wants to keep.
      onLine_(line_);
      line_.clear();
    } else {
      line_.push_back(static_cast<char>(c));
    }
    return c;
  }

 private:
  std::function<void(const std::string&)> onLine_;
  std::string line_;
};

class KnapsackMendsTest : public KnapsackFixture {
 protected:
  // The potion and count of a slot. An empty slot reports potion 0 whatever its childId still
  // holds, so {kTea, 7} also proves that the slot counts as filled.
  std::pair<int, int> Held(int id) {
    UIPackGrid& slot = Grid(id);
    return {slot.IsEmpty() ? 0 : slot.childId, slot.itemCount};
  }
  void PressKey(SDL_Scancode key) {
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, true);
    world().Tick(kStep);
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, false);
    world().Tick(kStep);
  }
};

// OK writes the stats before the coins: at no save does the document hold the lower coin count
// without the points they paid for.
TEST_F(KnapsackMendsTest, OkSavesTheStatsBeforeTheCoins) {
  HeroRecord(100);
  StartKnapsackLevel();
  OpenKnapsack("tab_attr");
  for (int i = 0; i < 5; ++i) Attr().AddHPClick();
  // The document is read again inside the callback, so each pair is a snapshot between two saves.
  // Five HP points at 10 coins take (200, 100) to (205, 50); (205, 100) may appear on the way,
  // (200, 50) may not.
  std::vector<std::pair<std::string, std::string>> saves;  // (hp, money) after each save
  LineWatcher watcher([&](const std::string& line) {
    if (line.find("save doc=HeroInfo") != std::string::npos)
      saves.emplace_back(SavedAttr("HeroInfo", "hp"), SavedAttr("HeroInfo", "money"));
  });
  std::ostream watched(&watcher);
  eng::log::UseStream(&watched);
  Attr().OkClick();
  // The log must let go of the stream before watched and watcher go out of scope.
  eng::log::UseStream(nullptr);
  // With no saves the loop below would pass unchecked and back() would be undefined.
  ASSERT_FALSE(saves.empty());
  for (const auto& [hp, money] : saves) {
    EXPECT_FALSE(money == "50" && hp == "200") << "coins paid for points the document lacks";
  }
  EXPECT_EQ(saves.back(), (std::pair<std::string, std::string>{"205", "50"}));
}

TEST_F(KnapsackMendsTest, TheSlotsAreSavedWhenTheLevelIsWonLostOrTheHeroDiesButNotInTheTutorial) {
  struct Case {
    const char* name;
    bool course;
    void (*end)(GameManager&);
    bool saved;
  };
  const Case cases[] = {
      {"won", false, [](GameManager& level) { level.OnGameWin(); }, true},
      {"lost", false, [](GameManager& level) { level.OnGameLose(); }, true},
      {"hero died", false, [](GameManager& level) { level.OnHeroDie(); }, true},
      {"tutorial, hero died", true, [](GameManager& level) { level.OnHeroDie(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    // The document starts with count 0 in slot 0, so a "0" after the end shows that the four
    // picked potions were not written.
    Slots({});
    StartKnapsackLevel();
    Level().isCourse = c.course;
    Pack().PickItem(kTea, 4);
    c.end(Level());
    EXPECT_EQ(SavedAttr("KnapsackInfo", "count", "id=\"0\""), c.saved ? "4" : "0");
    Level().isCourse = false;
  }
  // Nor at the end of a tutorial scene.
  NextCase();
  Slots({});
  StartKnapsackLevel();
  Level().isCourse = true;
  Pack().PickItem(kTea, 4);
  Level().OnPauseMenuClick();
  Frames(2);
  EXPECT_EQ(SavedAttr("KnapsackInfo", "count", "id=\"0\""), "0");
}

TEST_F(KnapsackMendsTest, AStackBeingDraggedGoesHomeBeforeAnySaveAndTheDropThenMovesNothing) {
  struct Case {
    const char* name;
    // These actions capture the fixture, which a plain function pointer cannot do.
    std::function<void()> save;
  };
  const Case cases[] = {
      {"key B", [this] { PressKey(SDL_SCANCODE_B); }},
      {"the level lost", [this] { Level().OnGameLose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    Slots({{0, kTea, 7}});
    StartKnapsackLevel();
    OpenKnapsack("tab_pack");
    LiftAndDrag(0);
    EXPECT_EQ(Held(0).second, 0) << "the dragged stack belongs to no slot";
    c.save();
    EXPECT_EQ(SavedAttr("KnapsackInfo", "count", "id=\"0\""), "7");
    EXPECT_EQ(SavedAttr("KnapsackInfo", "childId", "id=\"0\""), "3001");
    // A drop here would normally send the stack to a quick slot, so 7 in slot 0 and nothing in
    // slot 8 show that the drag had already been called off.
    UpAt(kEmptyScreen);
    Steps(30);
    EXPECT_EQ(Held(0), (std::pair<int, int>{kTea, 7}));
    EXPECT_EQ(Held(8).second, 0);
    EXPECT_EQ(IconsOn(0), 1);
  }
}

// A quick slot with a child of its own beside the icon and the number (a frame, a glow).
TEST_F(KnapsackMendsTest, AQuickSlotWithAnExtraChildKeepsOneIconAndHealsNothingOnceEmpty) {
  Slots({{0, kTea, 2}, {8, kTea, 1}});
  StartKnapsackLevel();
  eng::GameObject::Create("glow", &Grid(8).transform());
  OpenKnapsack("tab_pack");
  LiftAndDrag(0);
  UpAt(kEmptyScreen);  // the first quick slot that fits: slot 8
  Steps(30);
  // The 2 dragged potions join the 1 already there.
  EXPECT_EQ(Held(8), (std::pair<int, int>{kTea, 3}));
  EXPECT_EQ(IconsOn(8), 1);
  Data().CostHP(200);
  for (int i = 0; i < 3; ++i) TapPath(IconPath(8));
  Steps(1);
  EXPECT_EQ(IconsOn(8), 0);
  const int hp = Data().GetHP();
  // An icon left on an empty slot drinks nothing.
  Pack().AddItem(kTea, 1, 8);
  // Zeroing the count by hand leaves the icon without stock, so the count of 3 uses below covers
  // only the three earlier taps.
  Grid(8).itemCount = 0;
  TapPath(IconPath(8));
  EXPECT_EQ(Data().GetHP(), hp);
  EXPECT_EQ(LogCount("potion.use"), 3);
}

TEST_F(KnapsackMendsTest, ADeadHeroOrAnEndedLevelDrinksNothingAndKeepsThePotion) {
  struct Case {
    const char* name;
    void (*before)(GameManager&);
  };
  const Case cases[] = {
      {"revive window up", [](GameManager& level) { level.OnHeroDie(); }},
      {"level won", [](GameManager& level) { level.OnGameWin(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    Slots({{8, kTea, 2}});
    StartKnapsackLevel();
    Data().CostHP(100);
    const int hp = Data().GetHP();
    c.before(Level());
    UIPackItem& icon = *Grid(8).Icon();
    // The handlers are called directly, so no window over the fight screen can take the press
    // before the icon does.
    icon.OnPointerDown({});
    icon.OnPointerUp({});
    EXPECT_EQ(Held(8), (std::pair<int, int>{kTea, 2}));
    EXPECT_EQ(Data().GetHP(), hp);
  }
}

TEST_F(KnapsackMendsTest, SkillTwoHitsForTheAttackConfirmedDuringTheLevelAndIsHeardOnce) {
  HeroRecord(100);
  StartKnapsackLevel();
  SkillEffect& volume = *HeroObject().RequireComponent<ACTHeroAttack>().skill2Effect;
  // Taken before the purchase: the volume's attack must go from factor times 10 to factor times 13
  // while the factor stays the same.
  const int factor = Data().skill2Atk / Data().atkPoint;
  EXPECT_EQ(volume.atkPoint, factor * 10);
  const size_t listeners = volume.OnTriggerEventHandle.handlerCount();
  OpenKnapsack("tab_attr");
  for (int i = 0; i < 3; ++i) Attr().AddAtkClick();  // 30 coins each
  Attr().OkClick();
  EXPECT_EQ(volume.atkPoint, factor * 13);
  // An unchanged handler count shows that confirming did not subscribe a second time, which would
  // handle each hit twice.
  EXPECT_EQ(volume.OnTriggerEventHandle.handlerCount(), listeners);
}

TEST_F(KnapsackMendsTest, TheKeysYAndBActOnlyWithTheTestKeysOn) {
  struct Case {
    bool testMode;
    bool testKeys;
    bool acts;
  };
  for (const Case c :
       {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.testMode) + std::to_string(c.testKeys));
    NextCase();
    Slots({});
    StartKnapsackLevel();
    GameSetting::isTest = c.testMode;
    GameSetting::testKeys = c.testKeys;
    PressKey(SDL_SCANCODE_Y);
    EXPECT_EQ(Grid(0).itemCount, c.acts ? 10 : 0);
    PressKey(SDL_SCANCODE_B);
    // Depends on the Y press before it: B writes the 10 potions that Y put in slot 0.
    EXPECT_EQ(SavedAttr("KnapsackInfo", "count", "id=\"0\""), c.acts ? "10" : "0");
    // The flags are static and outlive the scene, so they are set back before the next case or
    // test starts its level.
    GameSetting::isTest = true;
    GameSetting::testKeys = false;
  }
}

}  // namespace
}  // namespace wf::testing
