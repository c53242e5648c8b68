// The game-feel sliders where each effect happens: the camera's shake, zoom punch and slow
// motion, the scenery's flashes and the hero's red flash, and the hit-stop of a landed blow.

#include "game/common/GameFeel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/common/PlayerOptions.h"
#include "game/hero/DisplayBlood.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"
#include "game/level/Map.h"

namespace wf {
namespace {

using Setting = PlayerOptions::Setting;

// Sets up a tagged main camera with a MainCamera on it, and runs one frame before the test body.
// Tests set a slider through PlayerOptions, trigger the effect, then measure what changed on
// screen or in time.
class GameFeelTest : public testing::DataDirFixture {
 protected:
  void SetUp() override {
    DataDirFixture::SetUp();
    // Turns on the "effect kind=" log lines, which the tests count to show that an effect at zero
    // isn't merely invisible but is never logged as started.
    GameFeel::logEffects = true;
    eng::GameObject& object = eng::GameObject::Create("Main Camera");
    object.setTag(eng::Camera::kMainTag);
    object.AddComponent<eng::Camera>();
    camera_ = &object.AddComponent<MainCamera>();
    Frames(1, eng::Time::kFixedDeltaTime);
  }
  float Size() const { return camera_->mCamera->orthographicSize(); }
  // The deepest the zoom punch goes.
  float PunchDepth() {
    // The resting size is read afresh on each call, so an earlier punch has to be over by then.
    // The loop covers 40 frames of 0.02 s, 0.8 s in all, and samples before stepping so that the
    // size right after the trigger counts too. Zooming in makes the orthographic size smaller,
    // hence the minimum.
    const float base = Size();
    float lowest = base;
    camera_->ShakeZoom();
    for (int frame = 0; frame < 40; ++frame) {
      lowest = std::min(lowest, Size());
      Frames(1, 0.02f);
    }
    return base - lowest;
  }

  MainCamera* camera_ = nullptr;
};

TEST_F(GameFeelTest, TheZoomPunchFollowsItsSliderAndIsGoneAtZero) {
  EXPECT_NEAR(PunchDepth(), MainCamera::kZoomPunch, 1e-5f);
  PlayerOptions::Set(Setting::ZoomPunch, 50);
  EXPECT_NEAR(PunchDepth(), MainCamera::kZoomPunch / 2, 1e-5f);
  PlayerOptions::Set(Setting::ZoomPunch, 0);
  EXPECT_FLOAT_EQ(PunchDepth(), 0);
  EXPECT_FALSE(camera_->isShakeZoom);
  // Three punches were asked for, but the one at zero leaves no line.
  EXPECT_EQ(LogCount("effect kind=punch"), 2);
  EXPECT_TRUE(LogHas("effect kind=punch size=0.025"));
}

TEST_F(GameFeelTest, SlowMotionFollowsItsSliderAndIsGoneAtZero) {
  PlayerOptions::Set(Setting::SlowMotion, 50);
  camera_->SlowMotion(0.2f, 0.2f);
  // The slider scales the distance from normal speed: 1 - (1 - 0.2) * 0.5 = 0.6.
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.6f) << "half as slow";
  // 0.2 s of game time at a scale of 0.6 takes about 0.33 s, so 0.4 s is enough for the speed to
  // return.
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "0.2 s of game time at 0.6";
  PlayerOptions::Set(Setting::SlowMotion, 0);
  camera_->SlowMotion(0.2f, 0.2f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(LogCount("effect kind=slowmo"), 1);
}

TEST_F(GameFeelTest, TheShakeFollowsItsSliderAndIsGoneAtZero) {
  const eng::Vec3 rest = camera_->transform().position();
  // Zero is tried first, while the camera has not been shaken yet, so any offset from rest in
  // these frames would come from this call.
  PlayerOptions::Set(Setting::Shake, 0);
  camera_->Shake();
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    EXPECT_EQ(camera_->transform().position(), rest);
  }
  PlayerOptions::Set(Setting::Shake, 30);
  camera_->Shake();
  float farthest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    const eng::Vec3 d = camera_->transform().position() - rest;
    // Takes the larger of the two axes, not the length of the offset, since the limit below
    // applies to x and y separately.
    farthest = std::max({farthest, std::abs(d.x), std::abs(d.y)});
  }
  EXPECT_GT(farthest, 0);
  // At 30 the limit is 0.3 of the full strength, which the log line gives as 0.06; the small
  // addition allows for float rounding.
  EXPECT_LE(farthest, MainCamera::kShakeStrength * 0.3f + 1e-5f);
  EXPECT_TRUE(LogHas("effect kind=shake strength=0.06"));
}

TEST_F(GameFeelTest, TheSceneryFlashTintsByItsSliderAndNotAtAll) {
  Map& map = eng::Prefabs::Instantiate(GameManager::kMapTemplate).RequireComponent<Map>();
  map.CreateMap(0);
  auto tint = [&map] {
    return map.transform()
        .GetChild(0)
        .gameObject()
        .RequireComponent<eng::SpriteRenderer>()
        .GetColor();
  };
  PlayerOptions::Set(Setting::Flash, 50);
  map.SetBgColor(eng::Color::Black(), 0.5f);
  // Half way from white to black: each colour channel goes from 1 to 0.5 and alpha stays 1.
  EXPECT_EQ(tint(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  // Outlasts the 0.5 s flash, so the tint must be back to white before the zero case starts.
  RunSeconds(0.6);
  EXPECT_EQ(tint(), eng::Color::White());
  PlayerOptions::Set(Setting::Flash, 0);
  map.SetBgColor(eng::Color::Red(), 0.5f);
  EXPECT_EQ(tint(), eng::Color::White());
  EXPECT_EQ(LogCount("effect kind=flash"), 1);
}

TEST_F(GameFeelTest, TheHerosRedFlashPeaksByItsSliderAndNotAtAll) {
  eng::GameObject& object = eng::GameObject::Create("DisplayBlood");
  object.AddComponent<eng::Image>();
  DisplayBlood& blood = object.AddComponent<DisplayBlood>();
  // Starts a flash and returns the highest alpha seen over 40 frames. Alpha left from a previous
  // flash would count as well, so the last call also needs the image to have faded out.
  auto peak = [&] {
    blood.Show();
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      highest = std::max(highest, blood.blood->GetColor().a);
    }
    return highest;
  };
  EXPECT_NEAR(peak(), blood.ToFade, 1e-4f);
  PlayerOptions::Set(Setting::Flash, 25);
  EXPECT_NEAR(peak(), blood.ToFade / 4, 1e-4f);
  PlayerOptions::Set(Setting::Flash, 0);
  EXPECT_FLOAT_EQ(peak(), 0);
}

TEST_F(GameFeelTest, ALandedBlowHoldsTheFightForTheHitStopsFrames) {
  GameFeel::LandedBlow();
  EXPECT_EQ(eng::Time::heldFrames(), 0) << "no hit-stop by default";
  // This setting is a number of frames, not a percentage: 4 holds the fight for four frames.
  PlayerOptions::Set(Setting::HitStop, 4);
  GameFeel::LandedBlow();
  EXPECT_EQ(eng::Time::heldFrames(), 4);
  EXPECT_TRUE(LogHas("effect kind=hitstop frames=4"));
}

TEST_F(GameFeelTest, TextGrowsWithTheTextSize) {
  EXPECT_EQ(GameFeel::TextSize(24), 24);
  PlayerOptions::Set(Setting::TextSize, 150);
  EXPECT_EQ(GameFeel::TextSize(24), 36);
  PlayerOptions::Set(Setting::TextSize, 75);
  // 30 * 0.75 = 22.5 comes out as 23, so the size is rounded; cutting off the fraction would give
  // 22.
  EXPECT_EQ(GameFeel::TextSize(30), 23);
}

}  // namespace
}  // namespace wf
