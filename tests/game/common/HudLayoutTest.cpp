/*
 * Exercises the arrangement of on-screen controls as a value that can be mirrored, rearranged,
 * resized, written to XML and read back. The rule behind most of the tests is AllClear: whatever
 * is dropped, grown or read from a damaged row, the result must have no control in the way of
 * another. Each test starts from HudLayout::Default and changes a copy, so the tests share no
 * state. The last one covers AspectOf, which names a screen shape from its pixel size.
 */
#include "game/common/HudLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wf {
namespace {

float Distance(eng::Vec2 a, eng::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(HudLayout, TheHudsOwnLayoutIsClearAndItsMirrorPutsTheStickOnTheRight) {
  const HudLayout base = HudLayout::Default();
  EXPECT_TRUE(base.AllClear());
  EXPECT_TRUE(base.IsDefault());
  EXPECT_FALSE(base.StickOnRight());

  HudLayout mirrored = base;
  mirrored.Mirror();
  EXPECT_TRUE(mirrored.StickOnRight());
  EXPECT_TRUE(mirrored.AllClear());
  EXPECT_FALSE(mirrored.IsDefault());
  const eng::Vec2 stick = mirrored.item(HudControl::Stick).centre;
  const eng::Vec2 attack = mirrored.item(HudControl::Attack).centre;
  // Mirroring reflects x about the middle of the screen: the new x is the screen width less the
  // old one. Pause is the exception and keeps its centre.
  EXPECT_FLOAT_EQ(stick.x, HudControls::kScreen.x - base.item(HudControl::Stick).centre.x);
  EXPECT_LT(attack.x, HudControls::kScreen.x / 2) << "attack under the left thumb";
  EXPECT_EQ(mirrored.item(HudControl::Pause).centre, base.item(HudControl::Pause).centre);
  mirrored.Mirror();
  EXPECT_TRUE(mirrored.IsDefault()) << "mirrored twice is the layout it was";
}

// Wherever a control is dropped it settles clear of the edge, the HP bar and the others, at
// the free spot nearest the drop.
TEST(HudLayout, ADroppedControlSettlesAtTheNearestFreeSpot) {
  struct Case {
    const char* what;
    HudControl control;
    eng::Vec2 drop;
  };
  const HudLayout base = HudLayout::Default();
  for (const Case& c :
       {Case{"on the attack button", HudControl::Dodge, base.item(HudControl::Attack).centre},
        Case{"on the HP bar", HudControl::Skill1, {150, 430}},
        Case{"over the left edge", HudControl::Stick, {-40, 200}},
        Case{"into the top right corner", HudControl::Attack, {850, 478}},
        Case{"on the stick", HudControl::Pause, base.item(HudControl::Stick).centre},
        Case{"the quick slots' row on the attack button", HudControl::QuickSlots,
             base.item(HudControl::Attack).centre},
        Case{"on the quick slots' row", HudControl::Dodge,
             base.item(HudControl::QuickSlots).centre},
        Case{"the row on the HP bar", HudControl::QuickSlots, {160, 440}}}) {
    SCOPED_TRACE(c.what);
    HudLayout layout = base;
    layout.Place(c.control, c.drop);
    EXPECT_TRUE(layout.AllClear());
    const float moved = Distance(layout.item(c.control).centre, c.drop);
    // Each drop in the table is on a blocked spot, so the control has to move. The distance is
    // also the divisor in the step below.
    EXPECT_GT(moved, 0);
    // Nowhere much nearer is free: dropped a little closer, it settles no nearer.
    HudLayout closer = layout;
    const eng::Vec2 at = layout.item(c.control).centre;
    // Dividing by the distance moved gives a unit step, so this drops the control 6 units from
    // where it settled, towards the first target. If it had settled 50 away, the second drop is 44
    // away and must still end at least 47 away; the 3 units are tolerance.
    closer.Place(c.control, at + (c.drop - at) * (6 / moved));
    EXPECT_GE(Distance(closer.item(c.control).centre, c.drop), moved - 3);
  }
  HudLayout free = base;
  free.Place(HudControl::Attack, {520, 260});  // open ground: it stays where it was dropped
  EXPECT_EQ(free.item(HudControl::Attack).centre, (eng::Vec2{520, 260}));
}

TEST(HudLayout, SizesStayWithinTheirRangeAndAGrownControlMovesAside) {
  HudLayout layout = HudLayout::Default();
  // A scale of 3 is cut to kMaxScale. Growing a control in place can push it into its neighbours,
  // so the layout is checked for clearance again afterwards.
  layout.Resize(HudControl::Attack, 3);
  EXPECT_FLOAT_EQ(layout.item(HudControl::Attack).scale, HudLayout::kMaxScale);
  EXPECT_TRUE(layout.AllClear());
  layout.Resize(HudControl::Attack, 0.1f);
  EXPECT_FLOAT_EQ(layout.item(HudControl::Attack).scale, HudLayout::kMinScale);
  layout.setOpacity(0);
  EXPECT_FLOAT_EQ(layout.opacity(), HudLayout::kMinOpacity) << "never invisible";
}

TEST(HudLayout, AWrittenLayoutReadsBackAndBadRowsStillGiveAClearOne) {
  HudLayout layout = HudLayout::Default();
  layout.Place(HudControl::Skill2, {480, 300});
  layout.Resize(HudControl::Skill2, 1.2f);
  layout.setOpacity(0.5f);
  pugi::xml_document doc;
  pugi::xml_node row = doc.append_child("Layout");
  layout.Write(row);
  const HudLayout back = HudLayout::Read(row);
  // The centre passes through attribute text on its way back, so a small rounding difference is
  // allowed.
  EXPECT_NEAR(back.item(HudControl::Skill2).centre.x, 480, 0.05f);
  EXPECT_NEAR(back.item(HudControl::Skill2).centre.y, 300, 0.05f);
  EXPECT_FLOAT_EQ(back.item(HudControl::Skill2).scale, 1.2f);
  EXPECT_FLOAT_EQ(back.opacity(), 0.5f);

  // Unknown controls, bad numbers, missing controls and two controls on one spot.
  pugi::xml_document bad;
  bad.load_string(
      "<Layout opacity=\"abc\">"
      "<Control id=\"jetpack\" x=\"0.5\" y=\"0.5\" size=\"100\"/>"
      "<Control id=\"attack\" x=\"0.5\" y=\"0.5\" size=\"900\"/>"
      "<Control id=\"dodge\" x=\"0.5\" y=\"0.5\" size=\"oops\"/>"
      "<Control id=\"stick\" x=\"-3\" y=\"nan\"/>"
      "</Layout>");
  // The unreadable opacity becomes 1, size 900 is cut to kMaxScale and the unreadable size becomes
  // a scale of 1. Attack and dodge ask for the same point, so one has to give way for AllClear to
  // hold. Skill3 has no row and keeps its default place.
  const HudLayout read = HudLayout::Read(bad.child("Layout"));
  EXPECT_TRUE(read.AllClear());
  EXPECT_FLOAT_EQ(read.opacity(), 1);
  EXPECT_FLOAT_EQ(read.item(HudControl::Attack).scale, HudLayout::kMaxScale);
  EXPECT_FLOAT_EQ(read.item(HudControl::Dodge).scale, 1);
  EXPECT_EQ(read.item(HudControl::Skill3).centre,
            HudLayout::Default().item(HudControl::Skill3).centre);
}

TEST(HudLayout, ScreenShapesAreNamedByTheirSimplestRatio) {
  struct Case {
    int width, height;
    const char* aspect;
  };
  // Sizes that only come near a simple ratio take its name: 1366x768 is exactly 683:384 but counts
  // as 16:9, and 1009x700 (about 1.441) counts as 13:9 (about 1.444). A width of zero falls back
  // to 16:9.
  for (const Case& c : {Case{1280, 720, "16:9"}, Case{1366, 768, "16:9"}, Case{854, 480, "16:9"},
                        Case{1024, 768, "4:3"}, Case{2048, 1536, "4:3"}, Case{1280, 800, "8:5"},
                        Case{2340, 1080, "13:6"}, Case{2400, 1080, "20:9"}, Case{1000, 700, "10:7"},
                        Case{1009, 700, "13:9"}, Case{0, 100, "16:9"}}) {
    EXPECT_EQ(HudLayout::AspectOf(c.width, c.height), c.aspect) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace wf
