// The settings and the revive in a real level: the play scene built whole, from a fresh data
// folder, with the desktop host answering.

#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/common/GameSetting.h"
#include "game/common/HeroInfo.h"
#include "game/hero/ACTHero.h"
#include "game/hero/ACTHeroData.h"
#include "game/host/UIShowVedioWindow.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"

namespace wf {
namespace {

constexpr const char* kPause = "Canvas/UI/btn_pause";
constexpr const char* kSettings = "Canvas/UI/pausePanel/settings/";
constexpr const char* kWindow = "Canvas/UI/UIShowVedioWindow/panel/";

// The helpers look objects up afresh on each call, so after a second StartLevel they give the new
// level's parts. They dereference what they find, so StartLevel has to come first.
class PlaySettingsTest : public testing::MenuFixture {
 protected:
  // The level id and any GameSetting a test wants are set before the scene opens, as the scene is
  // built from them.
  GameManager& StartLevel(int level = 1) {
    GameSetting::curLevelId = level;
    Open(GameSetting::level_play);
    Frames(2);  // created, then first started
    GameManager* manager = GameManager::Instance();
    EXPECT_NE(manager, nullptr);
    return *manager;
  }
  eng::AudioSource& Music() { return *GameManager::Instance()->_bgmSource; }
  // The sprite's name is what tells a switch shown on from one shown off, so tests compare it
  // beside the setting itself.
  std::string SwitchPicture(const char* name) {
    return eng::GameObject::Require(std::string(kSettings) + name)
        .RequireComponent<eng::Image>()
        .GetSpriteName();
  }
  ACTHero& Hero() { return *world().FindObjectOfType<ACTHero>(); }
  ACTHeroData& Stats() { return *world().FindObjectOfType<ACTHeroData>(); }
  // Defence takes a share off each hit, so it is zeroed first and the 100000 lands whole. The
  // frame afterwards lets the level react to the death before a test looks.
  void Kill() {
    Stats().heroInfo->defend = 0;
    Stats().CostHP(100000);
    Frames(1);
  }
};

// Switching off mutes the source and does not stop it. The clip runs on unheard, which is why the
// same clip is still playing after the second tap.
TEST_F(PlaySettingsTest, MusicSwitchedOffAndOnGoesOnWhereItWas) {
  StartLevel();
  ASSERT_TRUE(Music().isPlaying());
  const auto clip = Music().clip();
  Tap(kPause);
  EXPECT_EQ(SwitchPicture("toggle_music"), "Sprites/UI/toggle_on");
  Tap(std::string(kSettings) + "toggle_music");
  EXPECT_FALSE(GameSetting::isMusic);
  EXPECT_TRUE(Music().mute());
  EXPECT_TRUE(Music().isPlaying());  // only muted
  EXPECT_EQ(SwitchPicture("toggle_music"), "Sprites/UI/toggle_off");
  EXPECT_TRUE(LogHas("setting music=0 sound=1 joystick=fixed"));
  Tap(std::string(kSettings) + "toggle_music");
  EXPECT_FALSE(Music().mute());
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().clip(), clip);
}

// Here the music was never started, so there is nothing for the switch to unmute: the setting
// changes, but no clip begins in the middle of a level.
TEST_F(PlaySettingsTest, ALevelStartedWithMusicOffStaysSilentWhenItIsSwitchedOn) {
  GameSetting::isMusic = false;
  StartLevel();
  EXPECT_FALSE(Music().isPlaying());
  Tap(kPause);
  EXPECT_EQ(SwitchPicture("toggle_music"), "Sprites/UI/toggle_off");
  Tap(std::string(kSettings) + "toggle_music");
  EXPECT_TRUE(GameSetting::isMusic);
  // A few frames pass so that a start coming late would be caught too.
  Frames(5);
  EXPECT_FALSE(Music().isPlaying());
}

TEST_F(PlaySettingsTest, TheSoundSwitchMutesTheLevelsEffects) {
  GameManager& level = StartLevel();
  Tap(kPause);
  Tap(std::string(kSettings) + "toggle_sound");
  EXPECT_FALSE(GameSetting::isSound);
  Frames(1);
  // This is the level's own effects source, apart from the music's source that the tests above
  // look at.
  EXPECT_TRUE(level._soundSource->mute());
  EXPECT_EQ(SwitchPicture("toggle_sound"), "Sprites/UI/toggle_off");
}

TEST_F(PlaySettingsTest, TheMovingStickIsWrittenToTheConfigAndReadByTheNextLevel) {
  StartLevel();
  Tap(kPause);
  auto& fixed = eng::GameObject::Require(std::string(kSettings) + "toggle_fixed")
                    .RequireComponent<eng::Toggle>();
  auto& moving = eng::GameObject::Require(std::string(kSettings) + "toggle_moving")
                     .RequireComponent<eng::Toggle>();
  EXPECT_TRUE(fixed.isOn());  // as the level set the stick up, without a write
  EXPECT_FALSE(moving.isOn());
  // JoyStick "0" is the moving stick, as the check after the tap shows. It must be absent here:
  // filling in the toggles when the panel opens may not count as a choice by the player.
  EXPECT_EQ(Saved("config").find("JoyStick=\"0\""), std::string::npos);
  Tap(std::string(kSettings) + "toggle_moving");
  // The two toggles exclude each other: one tap on the moving one also clears the fixed one.
  EXPECT_TRUE(moving.isOn());
  EXPECT_FALSE(fixed.isOn());
  EXPECT_TRUE(GameSetting::joystickDynamic);
  EXPECT_NE(Saved("config").find("JoyStick=\"0\""), std::string::npos);
  EXPECT_TRUE(LogHas("setting music=1 sound=1 joystick=moving"));

  // The setting is static and outlives the level, so it is put back by hand. When it is true again
  // after the next start, the value can only have come from the saved config.
  GameSetting::joystickDynamic = false;
  StartLevel();
  EXPECT_TRUE(GameSetting::joystickDynamic);
}

TEST_F(PlaySettingsTest, LosingTheFocusPausesARunningLevelOnce) {
  StartLevel();
  eng::Application::SetFocused(false);
  Frames(1);
  // Time stands still and the pause panel is up, just as after a tap on the pause button.
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_NE(eng::GameObject::Find("Canvas/UI/pausePanel"), nullptr);
  EXPECT_EQ(LogCount("pause reason=focus"), 1);
  eng::Application::SetFocused(true);
  eng::Application::SetFocused(false);  // already paused: nothing more
  Frames(1);
  EXPECT_EQ(LogCount("pause reason=focus"), 1);
  // The host hears of the pause once as well, although the focus was lost twice.
  EXPECT_EQ(LogCount("host.send method=pause"), 1);
}

TEST_F(PlaySettingsTest, LosingTheFocusOutsideARunningLevelDoesNothing) {
  StartLevel();
  // The flag is cleared by hand in place of a real end, so the scene is otherwise the same as in
  // the test above and the flag alone makes the difference.
  GameSetting::isGame = false;  // the level ended
  eng::Application::SetFocused(false);
  Frames(1);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(LogHas("pause reason=focus"));
}

TEST_F(PlaySettingsTest, AHeldStickLightsUpUntilReleasedAndKeepsItsReach) {
  StartLevel();
  const std::string thumb = "Canvas/Joystick/thumb";
  const auto at = eng::UiPath::Centre("Canvas/Joystick");
  ASSERT_TRUE(at);
  auto& picture = eng::GameObject::Require(thumb).RequireComponent<eng::Image>();
  auto& base = eng::GameObject::Require("Canvas/Joystick/base").RequireComponent<eng::Image>();
  // Both sizes are taken before the press, as the resting values to compare with. The thumb may
  // grow while it is held, but the base may not, since its width stands for the stick's reach.
  const float size = eng::RectTransform::Of(picture.gameObject()).size().y;
  const float reach = eng::RectTransform::Of(base.gameObject()).size().x;
  // The press lands in the centre of the stick, so the lit picture comes from the touch alone and
  // not from a drag.
  PointerFrame(eng::Input::PointerAction::Down, *at);
  EXPECT_EQ(picture.GetSpriteName(), "Sprites/UI/joystick_thumb_on");
  EXPECT_GT(eng::RectTransform::Of(picture.gameObject()).size().y, size);
  EXPECT_FLOAT_EQ(eng::RectTransform::Of(base.gameObject()).size().x, reach);
  PointerFrame(eng::Input::PointerAction::Up, *at);
  EXPECT_EQ(picture.GetSpriteName(), "Sprites/UI/joystick_thumb");
  EXPECT_FLOAT_EQ(eng::RectTransform::Of(picture.gameObject()).size().y, size);
}

TEST_F(PlaySettingsTest, AWatchedAdvertRevivesTheHeroOnceAndTheSecondDeathEndsTheLevel) {
  GameSetting::isTest = false;
  StartLevel();
  // The hero dies at x = 6. After the revive he is expected within half a unit of the camera's
  // left point, so the revive has to place him and not just refill him.
  eng::GameObject::Require("Hero").transform().setPosition({6, -1.2f, 0});
  Kill();
  ASSERT_NE(UIShowVedioWindow::Instance(), nullptr);
  EXPECT_TRUE(LogHas("revive offer"));
  // The level does not count as running while the offer is open; the revive turns the flag on
  // again.
  EXPECT_FALSE(GameSetting::isGame);
  Tap(std::string(kWindow) + "btn_watch");
  EXPECT_EQ(host().received().back(), "playVedio");
  RunSeconds(1.2);  // the desktop host has the video ready and the advert plays
  EXPECT_TRUE(LogHas("revive ready"));
  ASSERT_NE(eng::GameObject::Find("DesktopHost/advert"), nullptr);
  // The advert has to play out before the revive is granted, so the button is tapped after these
  // five seconds.
  RunSeconds(5);
  EXPECT_TRUE(LogHas("revive watched"));
  Tap(std::string(kWindow) + "btn_revive");
  EXPECT_TRUE(LogHas("revive used"));
  EXPECT_TRUE(GameSetting::isGame);
  EXPECT_EQ(eng::GameObject::Find("Canvas/UI/UIShowVedioWindow"), nullptr);
  EXPECT_FALSE(Hero().isDead);
  // Health and magic come back to their starting values, not to what was left before the death.
  EXPECT_EQ(Stats().GetHP(), Stats().heroInfo->startHp);
  EXPECT_EQ(Stats().GetMP(), Stats().heroInfo->startMp);
  EXPECT_NEAR(Hero().transform().position().x, MainCamera::Instance()->currentPosLeftPointX(),
              0.5f);

  // The offer is made once in a level. This death goes straight to the lost result, and the count
  // of offers in the log stays at 1.
  Kill();
  EXPECT_TRUE(LogHas("level.end id=1 result=lost"));
  EXPECT_EQ(eng::GameObject::Find("Canvas/UI/UIShowVedioWindow"), nullptr);
  EXPECT_EQ(LogCount("revive offer"), 1);
}

TEST_F(PlaySettingsTest, DecliningTheReviveLeavesForTheMainMenu) {
  StartLevel();
  Kill();
  Tap(std::string(kWindow) + "btn_decline");
  // Declining does not stop at the result screen: the active scene is already the main menu after
  // the tap.
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_mainMenu);
}

}  // namespace
}  // namespace wf
