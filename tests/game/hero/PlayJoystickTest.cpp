/*
 * Checks how the on-screen stick follows the player's settings, using a real canvas and a real
 * MyConfig but no touches. SetEnable reads the static GameSetting::joystickDynamic to choose the
 * stick's kind. SetDynamic changes that setting, the live stick and the saved config together. The
 * fixture therefore creates and initialises the config before the stick that writes to it.
 */
#include "game/hero/PlayJoystick.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/common/GameSetting.h"
#include "game/common/MyConfig.h"
#include "game/level/LevelTestSupport.h"

namespace wf::testing {
namespace {

class PlayJoystickTest : public DataDirFixture {
 protected:
  void SetUp() override {
    DataDirFixture::SetUp();
    eng::GameObject& canvas = eng::GameObject::Create("Canvas");
    eng::RectTransform::Of(canvas);
    canvas.AddComponent<eng::Canvas>();
    config_ = &eng::GameObject::Create("MyConfig").AddComponent<MyConfig>();
    config_->Init();
    stick_ = &PlayJoystick::Create(canvas.transform());
  }
  eng::VirtualJoystick& Stick() { return *stick_->joystick; }
  bool Shown() { return Stick().background()->enabled(); }

  MyConfig* config_ = nullptr;
  PlayJoystick* stick_ = nullptr;
};

TEST_F(PlayJoystickTest, OnAndOffByTheKindTheSettingsChose) {
  struct Case {
    bool dynamic;
    bool enable;
    eng::VirtualJoystick::Kind kind;
    bool visible;
  };
  using Kind = eng::VirtualJoystick::Kind;
  // A Following stick that is enabled is activated yet stays invisible while nothing touches it,
  // so {true, true} expects activated but not visible. A Fixed stick shows as soon as it is
  // enabled.
  for (const Case& c :
       {Case{false, true, Kind::Fixed, true}, Case{false, false, Kind::Fixed, false},
        Case{true, true, Kind::Following, false}, Case{true, false, Kind::Following, false}}) {
    SCOPED_TRACE(::testing::Message() << "dynamic " << c.dynamic << ", enable " << c.enable);
    // This must be set before SetEnable, which picks the kind from it.
    GameSetting::joystickDynamic = c.dynamic;
    stick_->SetEnable(c.enable);
    EXPECT_EQ(Stick().activated(), c.enable);
    EXPECT_EQ(Stick().kind(), c.kind);
    EXPECT_EQ(Stick().visible(), c.visible);
    EXPECT_EQ(Shown(), c.visible);
    EXPECT_EQ(Stick().anchor(), eng::VirtualJoystick::Anchor::MiddleCenter);
    EXPECT_EQ(Stick().anchorOffset(), PlayJoystick::kFixedOffset);
  }
  EXPECT_EQ(Stick().followArea(), eng::VirtualJoystick::Area::LeftHalf);
}

TEST_F(PlayJoystickTest, ChangingTheKindIsStoredForTheNextLevel) {
  stick_->SetDynamic(true);
  EXPECT_TRUE(GameSetting::joystickDynamic);
  EXPECT_EQ(Stick().kind(), eng::VirtualJoystick::Kind::Following);
  // The config stores the opposite sense: dynamic true becomes isJoyStatic false and is saved as
  // "0", dynamic false as "1".
  EXPECT_FALSE(config_->isJoyStatic);
  EXPECT_NE(Saved("config").find("JoyStick=\"0\""), std::string::npos);
  stick_->SetDynamic(false);
  EXPECT_FALSE(GameSetting::joystickDynamic);
  EXPECT_EQ(Stick().kind(), eng::VirtualJoystick::Kind::Fixed);
  EXPECT_NE(Saved("config").find("JoyStick=\"1\""), std::string::npos);
}

TEST_F(PlayJoystickTest, ARestingOrSwitchedOffStickReadsZero) {
  EXPECT_EQ(stick_->Axis(), (eng::Vec2{}));
  stick_->SetEnable(false);
  EXPECT_EQ(stick_->Axis(), (eng::Vec2{}));
}

}  // namespace
}  // namespace wf::testing
