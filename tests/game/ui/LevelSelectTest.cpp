/*
 * Opens the level select scene over a saved level list and checks which levels are playable, which
 * one starts out selected, and what taps and the challenge button lead to. A test hands its list,
 * built by LevelList or written out by hand, to OpenSelect, which saves it before the scene loads
 * and returns the panel. The outcome is then read from the panel's buttons, from the log, from the
 * scene and settings, or from the saved list itself. Two parameterised suites cover the lock
 * attribute's spellings and the first selection.
 */
#include "game/ui/UISelectPanel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayButtonSound.h"
#include "game/ui/UILevel.h"

namespace wf {
namespace {

// Ids run from 0 to 12. A lock string of another length is a deliberate mismatch between rows and
// buttons.
constexpr int kButtons = 13;  // the Training Yard and four stages of three

// A saved level list: row i has id i and lock locks[i] ('1' playable, '0' locked).
std::string LevelList(const std::string& locks) {
  std::string doc = "<Infos>\n";
  for (size_t i = 0; i < locks.size(); ++i) {
    // The text left of locks[i] is already a std::string, so the char is appended as the character
    // '0' or '1', not as a number.
    doc += "  <Info id=\"" + std::to_string(i) + "\" name=\"Level " + std::to_string(i) +
           "\" score=\"4\" lock=\"" + locks[i] + "\" />\n";
  }
  return doc + "</Infos>\n";
}

class LevelSelectTest : public testing::MenuFixture {
 protected:
  // An empty savedList writes nothing, which leaves the scene to open on the fresh data folder.
  // The write has to come before Open, as the panel is expected to be bound once Open returns.
  UISelectPanel& OpenSelect(const std::string& savedList) {
    if (!savedList.empty()) WriteSaved("levelLock", savedList);
    Open(GameSetting::level_select);
    UISelectPanel* panel = UISelectPanel::Instance();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // Clicks sounding on the buttons' shared channel.
  int Clicks() {
    // A channel object that does not exist counts as no clicks, so a test may expect 0 before
    // anything has sounded.
    eng::GameObject* channel = eng::GameObject::Find(PlayButtonSound::kSoundObject);
    return channel ? channel->RequireComponent<eng::AudioSource>().voiceCount() : 0;
  }
  // at() throws for an index without a button, so a short list fails the test instead of reading
  // past its end.
  UILevel& Level(UISelectPanel& panel, int index) { return *panel.myLevelList.at(index); }
  // The index of the selected button, -1 with none.
  int Selected(UISelectPanel& panel) {
    // Buttons are compared by address, so the result is a position in myLevelList, which the tests
    // also use as the level's number.
    for (size_t i = 0; i < panel.myLevelList.size(); ++i) {
      if (panel.myLevelList[i].get() == panel.currentLevel.get()) return static_cast<int>(i);
    }
    return -1;
  }
};

struct LockCase {
  const char* name;
  const char* attribute;  // the whole lock attribute of level 0, or "" for none
  bool playable;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
  *out << c.name;
}

class LockText : public LevelSelectTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockText, OnlyZeroLocks) {
  std::string list = LevelList(std::string(kButtons, '1'));
  // Rows are written in id order, so the first match belongs to level 0. The whole attribute is
  // replaced, so the "" case removes it altogether, unlike the case that keeps it with an empty
  // value.
  const std::string row0 = "lock=\"1\"";
  list.replace(list.find(row0), row0.size(), GetParam().attribute);
  UISelectPanel& panel = OpenSelect(list);
  EXPECT_EQ(Level(panel, 0).levelData.UnLock, GetParam().playable);
  EXPECT_EQ(Level(panel, 0).myButton->interactable(), GetParam().playable);
  EXPECT_EQ(Level(panel, 0).myLock->gameObject().activeSelf(), !GetParam().playable);
  // Lock picture and score exclude each other: a locked level shows the first, a playable one the
  // second.
  EXPECT_EQ(Level(panel, 0).myScore->gameObject().activeSelf(), GetParam().playable);
}

INSTANTIATE_TEST_SUITE_P(
    LevelSelect, LockText,
    ::testing::Values(LockCase{"Zero", "lock=\"0\"", false}, LockCase{"One", "lock=\"1\"", true},
                      LockCase{"Two", "lock=\"2\"", true}, LockCase{"Yes", "lock=\"yes\"", true},
                      LockCase{"Empty", "lock=\"\"", true}, LockCase{"Missing", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SelectionCase {
  const char* name;
  const char* locks;
  int selected;  // -1: none
};

void PrintTo(const SelectionCase& c, std::ostream* out) {
  *out << c.name;
}

class InitialSelection : public LevelSelectTest,
                         public ::testing::WithParamInterface<SelectionCase> {};

// Locked levels in between do not stop the search: with 0101 at the front, level 3 is selected
// although level 2 is locked. With everything playable no locked level follows, and the last
// button, 12, is taken.
TEST_P(InitialSelection, IsTheLastPlayableLevelBeforeALockedOne) {
  UISelectPanel& panel = OpenSelect(LevelList(GetParam().locks));
  ASSERT_EQ(Selected(panel), GetParam().selected);
  for (int i = 0; i < kButtons; ++i) {
    SCOPED_TRACE(i);
    // Exactly the selected button pulses. In the case with -1 no index matches, so the loop
    // requires every tween to be still.
    EXPECT_EQ(Level(panel, i).selectTween->IsPlaying(), i == GetParam().selected);
  }
}

INSTANTIATE_TEST_SUITE_P(LevelSelect, InitialSelection,
                         ::testing::Values(SelectionCase{"FirstOnly", "1000000000000", 0},
                                           SelectionCase{"OneToThree", "0111000000000", 3},
                                           SelectionCase{"OneAndThreeWithTwoLocked",
                                                         "0101000000000", 3},
                                           SelectionCase{"All", "1111111111111", 12},
                                           SelectionCase{"None", "0000000000000", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectTest, SelectingPulsesTheChosenLevelAndStopsTheOthers) {
  // Levels 0 to 2 are playable, so level 2 starts out selected and the tap on level 1 has a
  // running pulse to stop.
  UISelectPanel& panel = OpenSelect(LevelList("1110000000000"));
  Tap("Canvas/UI/stage_1/level_1");
  EXPECT_EQ(Selected(panel), 1);
  EXPECT_TRUE(Level(panel, 1).selectTween->IsPlaying());
  EXPECT_FALSE(Level(panel, 2).selectTween->IsPlaying());
  // Stopping the pulse must also put the size back, or the button would stay at whatever scale the
  // tween had reached.
  EXPECT_EQ(Level(panel, 2).transform().localScale().x, 1);
  EXPECT_TRUE(LogHas("select level=1"));
}

TEST_F(LevelSelectTest, ALockedLevelDoesNotReactNorClick) {
  UISelectPanel& panel = OpenSelect(LevelList("1100000000000"));
  ASSERT_EQ(Selected(panel), 1);
  Tap("Canvas/UI/stage_1/level_3");
  EXPECT_EQ(Selected(panel), 1);
  EXPECT_FALSE(LogHas("select level=3"));
  EXPECT_EQ(Clicks(), 0);
  Tap("Canvas/UI/stage_0/level_0");
  EXPECT_EQ(Clicks(), 1);  // a playable one clicks
  GameSetting::isSound = false;
  // Clicks counts voices still sounding, so the click from level 0 needs time to run out.
  // Otherwise the 0 expected below would fail even with the sound off.
  RunSeconds(0.5);
  Tap("Canvas/UI/stage_1/level_1");
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(LevelSelectTest, TheChallengeButtonStartsTheSelectedLevelOnce) {
  UISelectPanel& panel = OpenSelect(LevelList("1110000000000"));
  panel.btn_challenge->Press();
  panel.btn_challenge->Press();
  // Called past the button, so a button that has stopped reacting is not enough to keep the level
  // from starting again.
  panel.OnClick_Chanllenge();
  EXPECT_EQ(GameSetting::curLevelId, 2);
  EXPECT_EQ(GameSetting::NextSceneId, GameSetting::level_play);
  Frames(1);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_loading);
  // Three attempts in the same frame must leave one message to the host and one scene load.
  EXPECT_EQ(LogCount("host.send method=startbutton"), 1);
  EXPECT_EQ(LogCount("scene.load id=2"), 1);
}

// A game update that ships more levels than the player's saved list knows.
TEST_F(LevelSelectTest, RowsTheSavedListLacksAreAddedAndTheExistingOnesKept) {
  // Two rows for thirteen buttons. The edited name and the unknown attribute in row 0 show whether
  // a row is kept or rewritten from the built-in list.
  const std::string saved =
      "<Infos>\n"
      "  <Info id=\"0\" name=\"Mine\" score=\"2\" lock=\"1\" extra=\"kept\" />\n"
      "  <Info id=\"1\" name=\"Bamboo Gate\" score=\"4\" lock=\"yes\" />\n"
      "</Infos>\n";
  UISelectPanel& panel = OpenSelect(saved);
  ASSERT_EQ(panel.levelDataList.size(), static_cast<size_t>(kButtons));
  EXPECT_EQ(Level(panel, 0).levelData.Name, "Mine");
  EXPECT_TRUE(Level(panel, 1).levelData.UnLock);
  EXPECT_FALSE(Level(panel, 2).levelData.UnLock);  // from the built-in list
  EXPECT_EQ(Level(panel, 12).levelData.ID, 12);
  EXPECT_EQ(Selected(panel), 1);
  const std::string after = Saved("levelLock");
  // Compared as raw text, so the attributes must survive with their order and values, the unknown
  // one included.
  EXPECT_NE(after.find("name=\"Mine\" score=\"2\" lock=\"1\" extra=\"kept\""), std::string::npos);
  // Added rows go behind the saved ones and before the closing tag, which keeps the document in id
  // order.
  EXPECT_LT(after.find("id=\"1\""), after.find("id=\"2\""));
  EXPECT_LT(after.find("id=\"12\""), after.find("</Infos>"));
}

TEST_F(LevelSelectTest, AnUpToDateListIsNotWrittenAgain) {
  // Thirteen rows match the thirteen buttons, so there is nothing to add and no reason to save.
  OpenSelect(LevelList("1000000000000"));
  EXPECT_FALSE(LogHas("save doc=levelLock"));
}

// More rows than buttons: the buttons are bound and chosen from, the rest is left alone.
TEST_F(LevelSelectTest, AListLongerThanTheButtonsBindsAndSelectsAmongTheButtons) {
  // All fifteen rows are playable, yet the selection must stop at 12, the last one with a button,
  // and not go on to row 14.
  UISelectPanel& panel = OpenSelect(LevelList("111111111111111"));
  EXPECT_EQ(panel.levelDataList.size(), 15u);
  EXPECT_EQ(Selected(panel), 12);
  EXPECT_TRUE(Level(panel, 12).myButton->interactable());
  EXPECT_TRUE(LogHas("error what=\"the level select has 13 buttons for 15 levels"));
}

TEST_F(LevelSelectTest, ButtonsWithoutARowAreLockedAndTheChallengeWithoutASelectionDoesNothing) {
  UISelectPanel& panel = OpenSelect(LevelList("0000000000000"));
  // A fourteenth button the list has no row for.
  Level(panel, 12).BindNothing();
  EXPECT_FALSE(Level(panel, 12).myButton->interactable());
  EXPECT_TRUE(Level(panel, 12).myLock->gameObject().activeSelf());
  // Even when Select is given a button without a row, pressing the challenge must neither change
  // the scene nor message the host, and it must stay pressable for a later choice.
  panel.Select(&Level(panel, 12));
  panel.btn_challenge->Press();
  Frames(1);
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_select);
  EXPECT_TRUE(panel.btn_challenge->interactable());
  EXPECT_FALSE(LogHas("startbutton"));
}

TEST_F(LevelSelectTest, TheMoreButtonAsksTheHostForItsPage) {
  GameSetting::isTest = false;
  OpenSelect("");
  Tap("Canvas/UI/btn_more");
  // Asserted rather than expected, because back() on an empty list is undefined.
  ASSERT_FALSE(host().received().empty());
  EXPECT_EQ(host().received().back(), "moreGame2");
}

}  // namespace
}  // namespace wf
