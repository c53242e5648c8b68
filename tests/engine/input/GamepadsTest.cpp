/*
 * Feeds gamepad events in and reads the keys, axis and last device that Input reports. Both
 * classes keep their state in statics, so the fixture resets them around each test and installs a
 * small default table in which A presses J and B presses H. A button event finds its key in the
 * table set for the pad's name, or else in the default one, and passes a press or release to
 * Input. Key edges belong to one input frame, so a test starts a new frame wherever it needs a
 * fresh edge.
 */
#include "engine/input/Gamepads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "support/WorldFixture.h"

namespace {

using eng::Gamepads;
using eng::Input;
using Button = Gamepads::Button;

class GamepadsTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Input::Reset();
    Gamepads::Reset();
    // Kept aside so that TearDown can put the default table back for whatever runs next.
    saved_ = Gamepads::DefaultBindings();
    Gamepads::Bindings table;
    // Buttons not listed below have no key, so a test that needs another one must bind it first.
    table.fill(SDL_SCANCODE_UNKNOWN);
    table[Index(Button::A)] = SDL_SCANCODE_J;
    table[Index(Button::B)] = SDL_SCANCODE_H;
    Gamepads::SetDefaultBindings(table);
  }
  void TearDown() override {
    Gamepads::SetDefaultBindings(saved_);
    Gamepads::Reset();
    Input::Reset();
    WorldFixture::TearDown();
  }
  static size_t Index(Button b) { return static_cast<size_t>(b); }
  static void Press(int pad, Button b, bool down) {
    // Starts a new input frame so that the edge seen afterwards comes from this event; the caller
    // can read GetKeyDown or GetKeyUp straight away.
    Input::BeginFrame();
    Gamepads::ButtonEvent(pad, b, down);
  }

 private:
  Gamepads::Bindings saved_;
};

TEST_F(GamepadsTest, ButtonsPressTheirKeysAndAPadNameKeepsItsOwnTable) {
  Gamepads::Added(1, "Pad One");
  Press(1, Button::A, true);
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_J));
  Press(1, Button::A, false);
  EXPECT_TRUE(Input::GetKeyUp(SDL_SCANCODE_J));

  Gamepads::Bindings swapped = Gamepads::DefaultBindings();
  swapped[Index(Button::A)] = SDL_SCANCODE_H;
  swapped[Index(Button::B)] = SDL_SCANCODE_J;
  // Tables go by pad name, not by id, and can be set before such a pad is plugged in.
  Gamepads::SetBindings("Pad Two", swapped);
  Gamepads::Added(2, "Pad Two");
  Press(2, Button::A, true);
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_H)) << "Pad Two's A dodges";
  // Pad Two must let go of H first, or Pad One's press of the same key would give no new edge.
  Press(2, Button::A, false);
  Press(1, Button::B, true);
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_H)) << "Pad One's B still dodges";
  // The current pad is the one pressed last, even though Pad Two was added later.
  EXPECT_EQ(Gamepads::currentName(), "Pad One");
}

TEST_F(GamepadsTest, AButtonReleasesTheKeyItPressedEvenAfterARebinding) {
  Gamepads::Added(1, "Pad");
  Press(1, Button::A, true);
  Gamepads::Bindings moved = Gamepads::DefaultBindings();
  moved[Index(Button::A)] = SDL_SCANCODE_U;
  Gamepads::SetBindings("Pad", moved);
  // The release must go to J, the key that went down, and not to U from the new table; otherwise J
  // would stay held with no button left to release it.
  Press(1, Button::A, false);
  EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_J)) << "J is not left held";
  Press(1, Button::A, true);
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_U));
}

TEST_F(GamepadsTest, PullingAPadOutReleasesWhatItHeldAndCentresTheStick) {
  std::vector<std::string> heard;
  eng::Subscription added =
      Gamepads::onAdded().Subscribe([&](std::string n) { heard.push_back("+" + n); });
  eng::Subscription removed =
      Gamepads::onRemoved().Subscribe([&](std::string n) { heard.push_back("-" + n); });
  Gamepads::Added(7, "Arcade Stick");
  Gamepads::Added(7, "Arcade Stick");  // announced twice: one pad
  EXPECT_EQ(Gamepads::connectedCount(), 1);
  Press(7, Button::A, true);
  Gamepads::LeftStickX(7, 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  // A fresh frame, so that the key-up seen next can only come from the removal.
  Input::BeginFrame();
  Gamepads::Removed(7);
  EXPECT_TRUE(Input::GetKeyUp(SDL_SCANCODE_J));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_EQ(Gamepads::connectedCount(), 0);
  EXPECT_EQ(Gamepads::currentName(), "");
  EXPECT_EQ(heard, (std::vector<std::string>{"+Arcade Stick", "-Arcade Stick"}));
  EXPECT_TRUE(LogHas("gamepad.added name=\"Arcade Stick\""));
  EXPECT_TRUE(LogHas("gamepad.removed name=\"Arcade Stick\""));
}

TEST_F(GamepadsTest, ACaptureTakesTheNextPressInsteadOfItsKey) {
  Gamepads::Added(1, "Pad");
  std::string got;
  // The callback receives the pad's name and the button, which is what a rebinding needs to choose
  // a table and an entry in it.
  Gamepads::CaptureNextButton(
      [&](const std::string& pad, Button b) { got = pad + ":" + Gamepads::ButtonName(b); });
  Press(1, Button::B, true);
  EXPECT_EQ(got, "Pad:B");
  EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_H)) << "the captured press pressed nothing";
  EXPECT_FALSE(Gamepads::capturing());
  // The captured button is let go first, so that the press after it is a new one.
  Press(1, Button::B, false);
  Press(1, Button::B, true);
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_H)) << "the capture took one press only";
}

TEST_F(GamepadsTest, TriggersPressOnceWhenPulledPastHalfway) {
  Gamepads::Bindings table = Gamepads::DefaultBindings();
  table[Index(Button::RightTrigger)] = SDL_SCANCODE_O;
  Gamepads::SetDefaultBindings(table);
  Gamepads::Added(1, "Pad");
  int presses = 0;
  // The pull passes halfway at 0.6 and, after falling back to 0.3, again at 0.9. The values 0.8,
  // 1.0 and 0.7 keep the key held, so there are two presses.
  for (float v : {0.2f, 0.6f, 0.8f, 1.0f, 0.7f, 0.3f, 0.9f}) {
    // One frame for each value, so that a key already held no longer counts as just pressed.
    Input::BeginFrame();
    // The false selects the right trigger, the one bound above.
    Gamepads::Trigger(1, false, v);
    if (Input::GetKeyDown(SDL_SCANCODE_O)) ++presses;
  }
  EXPECT_EQ(presses, 2);
}

TEST_F(GamepadsTest, TheDeviceLastPressedIsKnown) {
  EXPECT_EQ(Input::LastDevice(), Input::Device::Touch) << "a run starts on touch";
  Input::KeyEvent(SDL_SCANCODE_J, true);
  EXPECT_EQ(Input::LastDevice(), Input::Device::Keyboard);
  Gamepads::Added(1, "Pad");
  EXPECT_EQ(Input::LastDevice(), Input::Device::Keyboard) << "plugging in is no press";
  Gamepads::LeftStickX(1, 0.1f);  // inside the dead zone
  EXPECT_EQ(Input::LastDevice(), Input::Device::Keyboard);
  Press(1, Button::B, true);
  EXPECT_EQ(Input::LastDevice(), Input::Device::Pad);
  Input::PointerEvent(Input::PointerAction::Down, {0.5f, 0.5f});
  EXPECT_EQ(Input::LastDevice(), Input::Device::Touch);
}

TEST_F(GamepadsTest, ButtonNamesReadBack) {
  for (int b = 0; b < Gamepads::kButtonCount; ++b) {
    const auto button = static_cast<Button>(b);
    EXPECT_EQ(Gamepads::ButtonFromName(Gamepads::ButtonName(button)), button);
  }
  // An unknown name gives an empty optional, not some default button.
  EXPECT_FALSE(Gamepads::ButtonFromName("Z"));
  EXPECT_FLOAT_EQ(Gamepads::StickValue(0.2f), 0);
  EXPECT_FLOAT_EQ(Gamepads::StickValue(-1), -1);
  // Beyond the dead zone the value is rescaled, not passed through: 0.625 becomes 0.5, while full
  // travel still gives the full value.
  EXPECT_FLOAT_EQ(Gamepads::StickValue(0.625f), 0.5f);
}

}  // namespace
