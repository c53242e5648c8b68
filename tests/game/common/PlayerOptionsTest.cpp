/*
 * Takes player options through their whole round trip: set, logged, written to the config
 * document, forgotten and loaded again. The tutorial flag and stick choice live in the same config
 * rows, so an option write must leave them alone. HUD layouts are kept by screen shape and pad
 * buttons by pad name. Pad buttons are also handed to eng::Gamepads, which the fixture therefore
 * resets as well.
 */
#include "game/common/PlayerOptions.h"

#include <gtest/gtest.h>

#include <string>

#include "../level/LevelTestSupport.h"
#include "engine/input/Gamepads.h"
#include "game/common/MyConfig.h"

namespace wf {
namespace {

using Setting = PlayerOptions::Setting;
using Button = eng::Gamepads::Button;

class PlayerOptionsTest : public testing::DataDirFixture {
 protected:
  // Bindings handed to eng::Gamepads are static state and would otherwise carry over into the next
  // test.
  void TearDown() override {
    eng::Gamepads::Reset();
    DataDirFixture::TearDown();
  }
  // The process starting again: nothing but what the config document holds.
  static void Restart() {
    // Reset has to come before Load: without it a value still in memory could pass for one read
    // from the document.
    PlayerOptions::Reset();
    PlayerOptions::Load();
  }
};

TEST_F(PlayerOptionsTest, AConfigWithoutThemReadsAsEveryDefault) {
  WriteSaved("config", "<Infos><Info Course=\"0\" JoyStick=\"1\" /></Infos>");
  PlayerOptions::Load();
  EXPECT_TRUE(PlayerOptions::AllDefault());
  for (const PlayerOptions::Info& info : PlayerOptions::All())
    EXPECT_EQ(PlayerOptions::Get(info.setting), info.byDefault) << info.name;
  EXPECT_FALSE(PlayerOptions::LayoutFor("16:9"));
  // Loading a config that lacks the options fills in defaults without writing the document back.
  EXPECT_FALSE(LogHas("save"));
}

TEST_F(PlayerOptionsTest, AChangeIsWrittenLoggedAndReadBack) {
  PlayerOptions::Set(Setting::Shake, 40);
  PlayerOptions::Set(Setting::Difficulty, 2);
  PlayerOptions::Set(Setting::Shake, 40);  // no change: nothing written
  EXPECT_TRUE(LogHas("setting name=shake value=40"));
  // Difficulty is logged by the name of its row, while shake is logged as a number.
  EXPECT_TRUE(LogHas("setting name=difficulty value=Hard"));
  // Three Set calls but two saves, because the repeated 40 changes nothing.
  EXPECT_EQ(LogCount("save doc=config"), 2);
  EXPECT_NE(Saved("config").find("Shake=\"40\""), std::string::npos);
  Restart();
  EXPECT_EQ(PlayerOptions::Get(Setting::Shake), 40);
  EXPECT_EQ(PlayerOptions::Get(Setting::Difficulty), 2);
  EXPECT_EQ(PlayerOptions::Get(Setting::Flash), 100);
}

TEST_F(PlayerOptionsTest, TheTutorialFlagAndTheStickChoiceStayAsTheyWere) {
  WriteSaved("config", "<Infos><Info Course=\"0\" JoyStick=\"0\" /></Infos>");
  // This write happens before a MyConfig exists, so the two flags checked below can only have
  // survived in the document itself.
  PlayerOptions::Set(Setting::HitStop, 2);
  MyConfig& config = eng::GameObject::Create("Config").AddComponent<MyConfig>();
  config.Init();
  EXPECT_FALSE(config.isCourse);
  EXPECT_FALSE(config.isJoyStatic);
  EXPECT_EQ(PlayerOptions::Get(Setting::HitStop), 2) << "read with the config";
}

TEST_F(PlayerOptionsTest, ValuesOutOfRangeAreClampedAndNonNumbersKeepTheirDefault) {
  struct Case {
    const char* attribute;
    const char* text;
    Setting setting;
    int read;
    bool error;
  };
  // A number outside the range moves to the nearest end without an error: 250 becomes 100, -5
  // becomes 0 and 9 becomes 6. Text that is no number, including an empty attribute, keeps the
  // default of 100 and logs an error.
  for (const Case& c : {Case{"Shake", "250", Setting::Shake, 100, false},
                        Case{"Flash", "-5", Setting::Flash, 0, false},
                        Case{"HitStop", "9", Setting::HitStop, 6, false},
                        Case{"TextSize", "10", Setting::TextSize, 75, false},
                        Case{"Difficulty", "7", Setting::Difficulty, 2, false},
                        Case{"ZoomPunch", "loud", Setting::ZoomPunch, 100, true},
                        Case{"SlowMotion", "", Setting::SlowMotion, 100, true}}) {
    SCOPED_TRACE(c.attribute);
    WriteSaved("config", std::string("<Infos><Info Course=\"1\" ") + c.attribute + "=\"" + c.text +
                             "\" /></Infos>");
    // The log keeps growing over the passes of this loop, so only a rise in the count tells
    // whether this case logged an error.
    const int errorsBefore = LogCount("error ");
    Restart();
    EXPECT_EQ(PlayerOptions::Get(c.setting), c.read);
    EXPECT_EQ(LogCount("error ") > errorsBefore, c.error);
  }
}

TEST_F(PlayerOptionsTest, TheLastRowWinsAndAWriteChangesEveryRow) {
  WriteSaved("config",
             "<Infos><Info Course=\"1\" Flash=\"10\" /><Info Course=\"1\" Flash=\"70\" /></Infos>");
  Restart();
  EXPECT_EQ(PlayerOptions::Get(Setting::Flash), 70);
  PlayerOptions::Set(Setting::Flash, 20);
  const std::string saved = Saved("config");
  EXPECT_EQ(saved.find("Flash=\"70\""), std::string::npos);
  // The second search starts one character after the first match, so it succeeds only if the new
  // value stands in the document twice, once for each row.
  const size_t first = saved.find("Flash=\"20\"");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(saved.find("Flash=\"20\"", first + 1), std::string::npos) << "both rows";
}

TEST_F(PlayerOptionsTest, ReducedMotionTurnsTheFourMotionsOff) {
  PlayerOptions::Set(Setting::HitStop, 3);
  PlayerOptions::SetReducedMotion();
  for (Setting s : {Setting::Shake, Setting::Flash, Setting::ZoomPunch, Setting::SlowMotion})
    EXPECT_EQ(PlayerOptions::Get(s), 0);
  EXPECT_EQ(PlayerOptions::Get(Setting::HitStop), 3);
  EXPECT_EQ(PlayerOptions::Get(Setting::TextSize), 100);
  // One line for the hit stop set above and one for each of the four motions. Hit stop and text
  // size are not touched by reduced motion.
  EXPECT_EQ(LogCount("setting name="), 5);
}

// A phone and a tablet keep their own layout: each comes back for its shape, clear of the
// other controls.
TEST_F(PlayerOptionsTest, LayoutsAreKeptPerScreenShape) {
  HudLayout wide = HudLayout::Default();
  wide.Place(HudControl::Attack, {700, 120});
  wide.Resize(HudControl::Attack, 1.3f);
  HudLayout square = HudLayout::Default();
  square.Mirror();
  square.setOpacity(0.6f);
  PlayerOptions::SaveLayout("16:9", wide);
  PlayerOptions::SaveLayout("4:3", square);
  EXPECT_TRUE(LogHas("layout.save aspect=16:9"));
  EXPECT_TRUE(LogHas("layout.save aspect=4:3"));

  Restart();
  std::optional<HudLayout> phone = PlayerOptions::LayoutFor("16:9");
  std::optional<HudLayout> tablet = PlayerOptions::LayoutFor("4:3");
  ASSERT_TRUE(phone && tablet);
  // Compared with the centre where the button settled, not with the point passed to Place, since
  // placing may move a control to a free spot.
  EXPECT_NEAR(phone->item(HudControl::Attack).centre.x, wide.item(HudControl::Attack).centre.x,
              0.01f);
  EXPECT_NEAR(phone->item(HudControl::Attack).centre.y, wide.item(HudControl::Attack).centre.y,
              0.01f);
  EXPECT_FLOAT_EQ(phone->item(HudControl::Attack).scale, 1.3f);
  EXPECT_FLOAT_EQ(phone->opacity(), 1);
  EXPECT_TRUE(tablet->StickOnRight());
  EXPECT_FLOAT_EQ(tablet->opacity(), 0.6f);
  EXPECT_FALSE(phone->StickOnRight());
  EXPECT_TRUE(phone->AllClear());
  EXPECT_TRUE(tablet->AllClear());
  // A shape that was never saved gives no layout, not the one of a similar shape.
  EXPECT_FALSE(PlayerOptions::LayoutFor("21:9"));

  // Saving the default layout for a shape removes its stored one, so LayoutFor is empty again
  // after a restart. The layout of the other shape must survive this.
  PlayerOptions::SaveLayout("4:3", HudLayout::Default());
  Restart();
  EXPECT_FALSE(PlayerOptions::LayoutFor("4:3"));
  EXPECT_TRUE(PlayerOptions::LayoutFor("16:9"));
}

TEST_F(PlayerOptionsTest, APadsButtonsAreKeptByItsNameAndPlayAtOnce) {
  PadActions::Buttons buttons = PadActions::Defaults();
  PadActions::Bind(buttons, PadActions::Action::Attack, Button::RightTrigger);
  PlayerOptions::SavePadButtons("Arcade Stick", buttons);
  EXPECT_TRUE(LogHas("setting name=pad.attack value=RT pad=\"Arcade Stick\""));
  EXPECT_EQ(eng::Gamepads::BindingsOf("Arcade Stick")[static_cast<size_t>(Button::RightTrigger)],
            SDL_SCANCODE_J);
  // Clears the engine's copy too, so the binding checked at the end can only have come from the
  // config document during Restart.
  eng::Gamepads::Reset();
  Restart();
  EXPECT_EQ(PlayerOptions::PadButtons("Arcade Stick"), buttons);
  // A pad without saved buttons plays with the defaults and does not inherit those of another pad.
  EXPECT_EQ(PlayerOptions::PadButtons("Other Pad"), PadActions::Defaults());
  EXPECT_EQ(eng::Gamepads::BindingsOf("Arcade Stick")[static_cast<size_t>(Button::RightTrigger)],
            SDL_SCANCODE_J)
      << "handed to the engine as it is read";
}

}  // namespace
}  // namespace wf
