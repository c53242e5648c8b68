/*
 * Follows potions through the pack: picked up, dragged between inventory and quick slots, drunk,
 * and carried over a restart by the saved document. A test lays out stacks with Slots, starts the
 * level, acts through the pointer or the pack, and compares slots through Held and their pictures
 * through IconsOn. Data and picture are checked separately because one can change without the
 * other. Slots comes before StartKnapsackLevel throughout, and tests that loop over a table call
 * NextCase before each row. Slots 8 to 10 serve as quick slots here, the low ids as inventory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KnapsackFixture.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "game/common/PlayHud.h"
#include "game/items/ItemManager.h"

namespace wf::testing {
namespace {

constexpr int kTea = 3001;      // hp 50
constexpr int kSpirit = 3003;   // mp 30
constexpr int kGinseng = 3002;  // hp 150
constexpr int kOdd = 3009;      // a kind whose type is neither hp nor mp

class PackTest : public KnapsackFixture {
 protected:
  // The kinds are saved after the base set-up and before any test starts a level. The odd one
  // borrows the tea's picture but has its own id and type, and a value of 40 that neither HP nor
  // MP may gain.
  void SetUp() override {
    KnapsackFixture::SetUp();
    // The built-in kinds and one of no known type.
    WriteSaved("DrugInfo",
               "<Infos>"
               "<drug id=\"3001\" name=\"Small Tea\" LS=\"0\" spriteName=\"3001\" type=\"hp\" "
               "value=\"50\" BM=\"20\" />"
               "<drug id=\"3002\" name=\"Ginseng\" LS=\"0\" spriteName=\"3002\" type=\"hp\" "
               "value=\"150\" BM=\"60\" />"
               "<drug id=\"3003\" name=\"Small Spirit\" LS=\"0\" spriteName=\"3003\" type=\"mp\" "
               "value=\"30\" BM=\"20\" />"
               "<drug id=\"3009\" name=\"Odd Brew\" LS=\"0\" spriteName=\"3001\" type=\"xp\" "
               "value=\"40\" BM=\"20\" />"
               "</Infos>");
  }
  // Potion and count of a slot.
  std::pair<int, int> Held(int id) {
    // An empty slot reports potion 0 whatever childId still holds, but its count is passed on as
    // it is. Expecting {0, 0} therefore also checks that the count was cleared.
    UIPackGrid& slot = Grid(id);
    return {slot.IsEmpty() ? 0 : slot.childId, slot.itemCount};
  }
  // A drag of a slot's stack dropped on a place (a path, or empty screen for "").
  void DragTo(int slot, const std::string& target) {
    // The drop must follow a real lift: LiftAndDrag leaves the pointer down, and the branches
    // below differ only in where it is released.
    LiftAndDrag(slot);
    if (target.empty()) {
      UpAt(kEmptyScreen);
    } else {
      Up(target);
    }
    Steps(30);  // the icons' tweens end
  }
};

TEST_F(PackTest, APickupTakesTheFirstSlotThatIsEmptyOrHoldsThePotionShortOfNinetyNine) {
  struct Case {
    const char* name;
    std::initializer_list<Stack> before;
    int count;
    std::vector<std::pair<int, int>> after;  // slots 0, 1, 2
  };
  // The first case shows that slot order beats stacking: slot 0 is empty, so the tea goes there
  // although slot 1 has room for it. In the last, ten teas meet 95 in slot 0: four fill it to 99,
  // slot 1 holds another potion and is passed over, and the remaining six land in slot 2.
  const Case cases[] = {
      {"an earlier empty slot wins", {{1, kTea, 2}}, 1, {{kTea, 1}, {kTea, 2}, {0, 0}}},
      {"a full stack is skipped", {{0, kTea, 99}}, 1, {{kTea, 99}, {kTea, 1}, {0, 0}}},
      {"the rest goes on",
       {{0, kTea, 95}, {1, kSpirit, 3}},
       10,
       {{kTea, 99}, {kSpirit, 3}, {kTea, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    Slots(c.before);
    StartKnapsackLevel();
    Pack().PickItem(kTea, c.count);
    for (int id = 0; id < 3; ++id) {
      EXPECT_EQ(Held(id), c.after[id]) << "slot " << id;
      // A filled slot has exactly one icon whatever its count, an empty one none, which catches
      // both leftover and doubled pictures.
      EXPECT_EQ(IconsOn(id), c.after[id].second > 0 ? 1 : 0) << "slot " << id;
    }
  }
}

TEST_F(PackTest, ADragAndDropEndsAsTheGroundUnderThePointerSays) {
  struct Case {
    const char* name;
    std::initializer_list<Stack> before;
    std::string target;                                      // "" drops on empty screen
    std::vector<std::pair<int, std::pair<int, int>>> after;  // slot: potion, count
  };
  // Merging happens in quick slots: 50 dropped on 60 makes 110, so 99 stay and 11 go home. In the
  // inventory 5 and 7 stay apart although 12 would fit. On empty screen, slot 8 with another
  // potion is skipped for slot 9, and with 8, 9 and 10 all holding other potions the stack returns
  // to slot 0.
  const Case cases[] = {
      {"an empty quick slot takes the stack",
       {{0, kTea, 5}},
       SlotPath(8),
       {{0, {0, 0}}, {8, {kTea, 5}}}},
      {"the same potion in a quick slot merges up to 99 and the rest goes home",
       {{0, kTea, 50}, {8, kTea, 60}},
       IconPath(8),
       {{0, {kTea, 11}}, {8, {kTea, 99}}}},
      {"a drop on the free edge of an occupied quick slot counts as one on its icon",
       {{0, kTea, 5}, {8, kTea, 6}},
       SlotPath(8),
       {{0, {0, 0}}, {8, {kTea, 11}}}},
      {"the same potion in the inventory sends the stack back",
       {{0, kTea, 5}, {1, kTea, 7}},
       IconPath(1),
       {{0, {kTea, 5}}, {1, {kTea, 7}}}},
      {"another potion trades places",
       {{0, kTea, 5}, {8, kSpirit, 4}},
       IconPath(8),
       {{0, {kSpirit, 4}}, {8, {kTea, 5}}}},
      {"empty screen fills the first quick slot that fits",
       {{0, kTea, 5}, {8, kSpirit, 4}},
       "",
       {{0, {0, 0}}, {8, {kSpirit, 4}}, {9, {kTea, 5}}}},
      {"empty screen with no quick slot that fits sends the whole stack back",
       {{0, kTea, 5}, {8, kSpirit, 1}, {9, kGinseng, 1}, {10, kSpirit, 2}},
       "",
       {{0, {kTea, 5}}, {8, {kSpirit, 1}}, {9, {kGinseng, 1}}, {10, {kSpirit, 2}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    Slots(c.before);
    StartKnapsackLevel();
    OpenKnapsack("tab_pack");
    DragTo(0, c.target);
    // Only the slots a case lists are checked, so a new case should name each slot its drop could
    // touch.
    for (const auto& [id, held] : c.after) {
      EXPECT_EQ(Held(id), held) << "slot " << id;
      EXPECT_EQ(IconsOn(id), held.second > 0 ? 1 : 0) << "slot " << id;
    }
    EXPECT_FALSE(Knapsack().isShow) << "a drag closes the knapsack";
    // Closing the knapsack has to end its pause too, or the fight would stay frozen after a drag.
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(LogHas("fault"));
  }
}

TEST_F(PackTest, AReleaseWithoutMovementDrinksOneHoweverLongTheHold) {
  Slots({{0, kTea, 1}});
  StartKnapsackLevel();
  Data().CostHP(100);  // 95 lost
  OpenKnapsack("tab_pack");
  PointerFrame(eng::Input::PointerAction::Down, Centre(IconPath(0)));
  // Far beyond the fifth frame, at which a held icon could start to follow the pointer, and still
  // no drag, since the pointer has not moved.
  Hold(40);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  Up(IconPath(0));
  // The loss of 95 leaves 105, and the tea's 50 brings it to 155.
  EXPECT_EQ(Data().GetHP(), 155);
  EXPECT_EQ(Held(0), (std::pair<int, int>{0, 0}));
  // The slot's data is already empty at the release; the icon gets one more frame to disappear.
  Steps(1);
  EXPECT_EQ(IconsOn(0), 0) << "the last one drunk takes its icon";
  EXPECT_TRUE(LogHas("potion.use id=3001 slot=0"));
}

TEST_F(PackTest, LeavingTheIconBeforeTheFifthFrameDragsWithoutFollowingAndStillDrops) {
  Slots({{0, kTea, 5}});
  StartKnapsackLevel();
  OpenKnapsack("tab_pack");
  const eng::Vec2 at = Centre(IconPath(0));
  PointerFrame(eng::Input::PointerAction::Down, at);
  Hold(1);
  UIPackItem& icon = *Grid(0).Icon();
  MoveTo({at.x + 0.15f, at.y});  // off the icon on the second frame: the drag starts
  // Taken once the drag has begun, so the comparison below covers only the later pointer movement.
  const eng::Vec3 left = icon.transform().position();
  MoveTo({at.x + 0.2f, at.y + 0.2f});
  // Waits with the pointer well away from the icon, so that a slow slide towards it would show as
  // well as a jump.
  Hold(kSlideFrames);
  EXPECT_EQ(icon.transform().position(), left) << "it does not follow the pointer";
  UpAt(kEmptyScreen);
  Steps(30);
  // Not following the pointer does not cancel the drag: the release on empty screen still sends
  // the stack to the first quick slot.
  EXPECT_EQ(Held(8), (std::pair<int, int>{kTea, 5}));
  EXPECT_EQ(Held(0), (std::pair<int, int>{0, 0}));
}

TEST_F(PackTest, DrinkingInTheOpenKnapsackKeepsThePauseAndFromAQuickSlotTheFightGoesOn) {
  struct Case {
    const char* name;
    int slot;
    bool knapsackOpen;
    bool pauseOpen;
    float scaleAfter;
  };
  // The time scale after the drink depends on what is open, not on the drink itself: 0 under the
  // knapsack or the pause menu, 1 in the fight.
  const Case cases[] = {
      {"inventory, knapsack open", 0, true, false, 0},
      {"quick slot, fight", 8, false, false, 1},
      {"quick slot under the pause menu", 8, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    Slots({{0, kSpirit, 3}, {8, kSpirit, 3}});
    StartKnapsackLevel();
    Data().CostMP(50);
    if (c.knapsackOpen) OpenKnapsack("tab_pack");
    if (c.pauseOpen) {
      // The pause is entered through the level and its panel is then switched on by hand, so the
      // quick slot really lies under an open menu.
      Level().OnPauseClick();
      PlayHud::Find("UI/pausePanel")->SetActive(true);
    }
    // The icon is pressed where it lies, under a pause panel too.
    UIPackItem& icon = *Grid(c.slot).Icon();
    // The handlers are called directly, because a pointer sent through the event system could be
    // caught by the panel above the icon.
    icon.OnPointerDown({});
    Hold(2);
    icon.OnPointerUp({});
    EXPECT_EQ(Held(c.slot).second, 2);
    // MP stands at 50 after the cost, and one spirit adds 30.
    EXPECT_EQ(Data().GetMP(), 80);
    EXPECT_EQ(eng::Time::timeScale(), c.scaleAfter);
  }
}

TEST_F(PackTest, APotionOfAnUnknownTypeIsUsedUpWithNoEffect) {
  Slots({{8, kOdd, 2}});
  StartKnapsackLevel();
  // HP and MP are both lowered first, so that an effect on either would show. They must still read
  // 105 and 50 after the drink, while the count drops from 2 to 1.
  Data().CostHP(100);
  Data().CostMP(50);
  TapPath(IconPath(8));
  EXPECT_EQ(Held(8), (std::pair<int, int>{kOdd, 1}));
  EXPECT_EQ(Data().GetHP(), 105);
  EXPECT_EQ(Data().GetMP(), 50);
}

// The level's own potion pickup, stepped on by the hero, puts the potion in the pack.
TEST_F(PackTest, APotionTheHeroStepsOnGoesIntoThePack) {
  // The spirit occupies slot 0, so the tea is expected in slot 1, the first empty one, and the
  // spirit's count must not change.
  Slots({{0, kSpirit, 2}});
  StartKnapsackLevel();
  const eng::Vec3 at = HeroObject().transform().position();
  // Spawned at the hero's own position, so the pickup needs no walking, only time.
  ItemManager::Instance()->SpwanItem(at, 0);  // Small Tea
  Steps(15);  // it can be picked up a fifth of a second after it lands
  EXPECT_TRUE(LogHas("pickup kind=potion value=3001"));
  EXPECT_EQ(Held(0), (std::pair<int, int>{kSpirit, 2}));
  EXPECT_EQ(Held(1), (std::pair<int, int>{kTea, 1}));
  EXPECT_EQ(IconsOn(1), 1);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(PackTest, TheSlotsSurviveARestartThroughTheKnapsackDocument) {
  Slots({{0, kTea, 5}, {1, kSpirit, 2}});
  StartKnapsackLevel();
  OpenKnapsack("tab_pack");
  // Moving the tea to slot 10 empties slot 0, and the ginseng picked up next takes that place
  // ahead of slot 1.
  DragTo(0, SlotPath(10));
  Pack().PickItem(kGinseng, 3);
  // Restarts straight after the changes, so what the slots hold afterwards must have come through
  // the saved document.
  Level().OnPasueRestartClick();
  Steps(4);
  EXPECT_EQ(Held(10), (std::pair<int, int>{kTea, 5}));
  EXPECT_EQ(Held(0), (std::pair<int, int>{kGinseng, 3}));
  EXPECT_EQ(Held(1), (std::pair<int, int>{kSpirit, 2}));
  EXPECT_EQ(IconsOn(10), 1);
  EXPECT_FLOAT_EQ(Grid(10).Icon()->transform().localScale().x, 0.5f) << "small in a quick slot";
}

TEST_F(PackTest, ASavedPotionOfNoKnownKindIsAFaultAndStaysSavedAsItWas) {
  Slots({{0, 4242, 2}, {1, kTea, 3}});
  StartKnapsackLevel();
  EXPECT_TRUE(LogHas("potion 4242"));
  EXPECT_EQ(Held(1), (std::pair<int, int>{kTea, 3}));
  EXPECT_EQ(IconsOn(0), 0);
  // Slot 0 shows no icon, but it must not count as empty: if it did, this tea would land there and
  // the unknown stack would be overwritten. It joins slot 1 instead, 3 and 1 making 4.
  Pack().PickItem(kTea, 1);
  EXPECT_EQ(Held(1), (std::pair<int, int>{kTea, 4})) << "the unknown stack keeps its slot";
  Level().OnGameLose();
  // The unknown id and its count must still be in the document after play and a lost level, so the
  // stack is not dropped for being unreadable.
  EXPECT_EQ(SavedAttr("KnapsackInfo", "childId", "id=\"0\""), "4242");
  EXPECT_EQ(SavedAttr("KnapsackInfo", "count", "id=\"0\""), "2");
}

}  // namespace
}  // namespace wf::testing
