/*
 * Checks the table that gives each pad action one button, and its conversion to the key codes the
 * game listens for. Bind, Write and Read all work on the same array indexed by action, while
 * ToBindings turns it round into an array indexed by button. No button may serve two actions,
 * whether the table comes from rebinding or from a faulty row.
 */
#include "game/common/PadActions.h"

#include <gtest/gtest.h>

#include <set>

namespace wf {
namespace {

using Action = PadActions::Action;
using Button = eng::Gamepads::Button;

size_t At(Action a) {
  return static_cast<size_t>(a);
}

// A set drops duplicates, so it is smaller than the array as soon as two actions share a button.
bool AllDifferent(const PadActions::Buttons& buttons) {
  return std::set<Button>(buttons.begin(), buttons.end()).size() == buttons.size();
}

TEST(PadActions, TakingAButtonHandsItsActionTheOldOne) {
  PadActions::Buttons buttons = PadActions::Defaults();
  EXPECT_EQ(buttons[At(Action::Attack)], Button::A);
  PadActions::Bind(buttons, Action::Attack, Button::B);
  EXPECT_EQ(buttons[At(Action::Attack)], Button::B);
  EXPECT_EQ(buttons[At(Action::Dodge)], Button::A) << "the two swapped";
  PadActions::Bind(buttons, Action::Skill3, Button::LeftTrigger);  // a free button
  EXPECT_EQ(buttons[At(Action::Skill3)], Button::LeftTrigger);
  EXPECT_TRUE(AllDifferent(buttons));

  const eng::Gamepads::Bindings keys = PadActions::ToBindings(buttons);
  EXPECT_EQ(keys[static_cast<size_t>(Button::B)], SDL_SCANCODE_J);
  EXPECT_EQ(keys[static_cast<size_t>(Button::LeftTrigger)], SDL_SCANCODE_O);
  // No action holds RightShoulder at this point, so its entry has no key.
  EXPECT_EQ(keys[static_cast<size_t>(Button::RightShoulder)], SDL_SCANCODE_UNKNOWN);
}

TEST(PadActions, ARowReadsBackAndItsFaultsGiveAPlayableSet) {
  PadActions::Buttons buttons = PadActions::Defaults();
  PadActions::Bind(buttons, Action::Pause, Button::Back);
  pugi::xml_document doc;
  pugi::xml_node pad = doc.append_child("Pad");
  PadActions::Write(buttons, pad);
  EXPECT_EQ(PadActions::Read(pad), buttons);

  pugi::xml_document bad;
  bad.load_string(
      "<Pad>"
      "<Bind action=\"attack\" button=\"X\"/>"  // takes skill 1's default
      "<Bind action=\"dodge\" button=\"X\"/>"   // already taken: dodge keeps B
      "<Bind action=\"fly\" button=\"Y\"/>"     // no such action
      "<Bind action=\"skill2\" button=\"Z\"/>"  // no such button
      "</Pad>");
  const PadActions::Buttons read = PadActions::Read(bad.child("Pad"));
  EXPECT_EQ(read[At(Action::Attack)], Button::X);
  EXPECT_EQ(read[At(Action::Dodge)], Button::B);
  // Neither the unknown action asking for Y nor the unknown button Z disturbs skill 2, which keeps
  // its default Y.
  EXPECT_EQ(read[At(Action::Skill2)], Button::Y);
  EXPECT_NE(read[At(Action::Skill1)], Button::X) << "skill 1 finds another button";
  EXPECT_TRUE(AllDifferent(read));
  EXPECT_EQ(PadActions::OfKey(SDL_SCANCODE_J), Action::Attack);
  // A key that belongs to no action gives an empty result, not some default action.
  EXPECT_FALSE(PadActions::OfKey(SDL_SCANCODE_G));
}

}  // namespace
}  // namespace wf
