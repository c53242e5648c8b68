/*
 * Covers how the play camera follows the hero, zooms, punches the zoom on hits, slows time, and
 * converts between world, view and HUD positions. The fixture registers a plain object as the
 * current hero, then runs one step so that the camera picks it up; after that, tests move the hero
 * or the camera by hand and let time pass. Following is measured in physics steps, while zooming
 * is measured in seconds of frames. Slow motion changes the global time scale, so its durations
 * differ between real and game time.
 */
#include "game/level/MainCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/common/GameSetting.h"
#include "game/level/CharacterManager.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// Asks for the zoom every frame as the hero does: near while `still`, far otherwise.
class ZoomCaller : public eng::Component {
 public:
  void Update() override {
    if (MainCamera* camera = MainCamera::Instance()) {
      if (still) {
        // The arguments match the waits that the zoom test expects: more than 1 second of standing
        // still before zooming in, and half a second of acting before zooming out.
        camera->SetNearSize(1);
      } else {
        camera->SetFarSize(0.5f);
      }
    }
  }
  bool still = true;
};

// The play scene's camera with a stand-in hero taken from the registry.
class MainCameraTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    GameSetting::Reset();
    hero_ = &eng::GameObject::Create("Hero");
    auto& registry = eng::GameObject::Create("CharacterManager").AddComponent<CharacterManager>();
    // Has to be set before the first step below, because the camera takes its hero from the
    // registry at its first start.
    registry.currentHero = hero_;
    eng::GameObject& object = eng::GameObject::Create("Main Camera");
    object.setTag(eng::Camera::kMainTag);
    object.AddComponent<eng::Camera>();
    camera_ = &object.AddComponent<MainCamera>();
    Steps(1);  // first start: at (0, 0, -10) with the far size taken
  }

  // Makes every frame as long as one fixed time step, so that counting frames counts physics
  // steps.
  void Steps(int count) { Frames(count, eng::Time::kFixedDeltaTime); }
  // The default height stays clear of y = -2, which forces the far zoom, so tests that only care
  // about x do not set that off.
  void PutHero(float x, float y = -1.25f) { hero_->transform().setPosition({x, y, 0}); }
  void PutCamera(float x) { camera_->transform().setPosition({x, 0, -10}); }
  float CameraX() const { return camera_->transform().position().x; }
  float Size() const { return camera_->mCamera->orthographicSize(); }

  eng::GameObject* hero_ = nullptr;
  MainCamera* camera_ = nullptr;
};

TEST_F(MainCameraTest, StartsAtTheOriginWithTheSceneSizeAsFarZoom) {
  EXPECT_EQ(camera_->transform().position(), (eng::Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(camera_->_zoomSize, eng::Camera::kDefaultSize);
  EXPECT_EQ(camera_->hero.get(), hero_);
  EXPECT_EQ(MainCamera::Instance(), camera_);
}

TEST_F(MainCameraTest, FollowsOnlyBeyondTheDeadZoneTowardsALeadAheadOfTheHero) {
  struct Case {
    const char* what;
    bool canBack;
    float cameraX;
    float heroX;
    float expected;  // after one physics step
  };
  const float k = eng::Time::kFixedDeltaTime * 3.0f;  // the step's share of the distance
  // The camera aims one unit to the right of the hero, whichever way it has to move: a hero at 5.6
  // gives the target 6.6, and one at 3.0 gives 4.0. One step covers the share k of the distance to
  // that target. The dead zone includes its edge: 5.5 is exactly 1 away from 4.5 and moves
  // nothing, while 5.6 does.
  const std::vector<Case> cases = {
      {"inside the dead zone", true, 4.5f, 5.0f, 4.5f},
      {"ahead of it", true, 4.5f, 5.6f, 4.5f + (6.6f - 4.5f) * k},
      {"behind it", true, 4.5f, 3.0f, 4.5f + (4.0f - 4.5f) * k},
      {"behind it, not allowed back", false, 4.5f, 3.0f, 4.5f},
      {"exactly on its edge", true, 4.5f, 5.5f, 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera_->canBack = c.canBack;
    PutCamera(c.cameraX);
    PutHero(c.heroX);
    Steps(1);
    EXPECT_NEAR(CameraX(), c.expected, 1e-4f);
    EXPECT_FLOAT_EQ(camera_->transform().position().y, 0);
  }
}

TEST_F(MainCameraTest, StaysBetweenItsLeftAndRightPointsAfterEveryStep) {
  // The target for this hero is 31, far past the right point at 17, so the camera would run on if
  // it were not held there. The extreme is recorded after every step, since a brief overshoot
  // would not show in the final position.
  PutHero(30);
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 600; ++i) {
    Steps(1);
    highest = std::max(highest, CameraX());
  }
  EXPECT_FLOAT_EQ(highest, 17);
  EXPECT_EQ(camera_->transform().position(), camera_->rightPoint);
  PutHero(-20);
  for (int i = 0; i < 600; ++i) {
    Steps(1);
    lowest = std::min(lowest, CameraX());
  }
  EXPECT_FLOAT_EQ(lowest, 0);
  EXPECT_EQ(camera_->transform().position(), camera_->leftPoint);
}

TEST_F(MainCameraTest, ZoomsInAfterMoreThanASecondStillAndOutAfterHalfASecondActing) {
  auto& caller = eng::GameObject::Create("zoom").AddComponent<ZoomCaller>();
  // At x = 1 the hero is away from the left end at 0, where the far zoom is forced whatever the
  // caller asks for.
  PutHero(1);
  RunSeconds(0.9, 0.02f);
  EXPECT_TRUE(camera_->isFar);
  EXPECT_FLOAT_EQ(Size(), eng::Camera::kDefaultSize);
  RunSeconds(0.3, 0.02f);  // 1.2 s still
  EXPECT_FALSE(camera_->isFar);
  EXPECT_FLOAT_EQ(camera_->sizeSpeed, 2);
  float zoomedIn = Size();
  EXPECT_LT(zoomedIn, eng::Camera::kDefaultSize);
  // A size strictly between the near and the default one shows that the zoom eases and does not
  // jump.
  EXPECT_GT(zoomedIn, MainCamera::kNearSize);

  caller.still = false;
  // After 0.4 s the half second is not yet up, so the camera keeps closing in even though the hero
  // is already acting.
  RunSeconds(0.4, 0.02f);
  EXPECT_FALSE(camera_->isFar);
  EXPECT_LT(Size(), zoomedIn);  // still easing in
  RunSeconds(0.2, 0.02f);       // 0.6 s acting
  EXPECT_TRUE(camera_->isFar);
  float before = Size();
  RunSeconds(0.5, 0.02f);
  EXPECT_GT(Size(), before);  // easing back out
}

TEST_F(MainCameraTest, TheEdgesOfTheGroundAndTheStripForceTheFarZoom) {
  struct Case {
    const char* what;
    float x;
    float y;
  };
  for (const Case& c : {Case{"bottom of the ground band", 1, -2}, Case{"right end", 17, -1},
                        Case{"left end", 0, -1}}) {
    SCOPED_TRACE(c.what);
    // Cleared by hand, and with no ZoomCaller in this test, so only the hero's position can turn
    // it back on.
    camera_->isFar = false;
    PutHero(c.x, c.y);
    Frames(1, 0.02f);
    EXPECT_TRUE(camera_->isFar);
  }
}

TEST_F(MainCameraTest, TwoHitsATenthApartGiveOneZoomPunchThatCancelsOut) {
  // The hero off screen: no easing, only the punch moves the size.
  PutHero(-30);
  const float base = Size();
  camera_->ShakeZoom();
  // Read before any frame runs, because the punch changes the size within the call itself.
  float lowest = Size();
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 5) camera_->ShakeZoom();  // 0.1 s later, while the first runs
    Frames(1, 0.02f);
    lowest = std::min(lowest, Size());
  }
  // The depth of a single punch: the second hit must not add to the one still running. The 60
  // frames last 1.2 s, long enough for the size to return to its base.
  EXPECT_NEAR(lowest, base - MainCamera::kZoomPunch, 1e-5f);
  EXPECT_FLOAT_EQ(Size(), base);
  EXPECT_FALSE(camera_->isShakeZoom);

  camera_->ShakeBigZoom();  // a new punch once the first is over
  EXPECT_TRUE(camera_->isShakeZoom);
  EXPECT_NEAR(Size(), base - MainCamera::kBigZoomPunch, 1e-5f);
}

TEST_F(MainCameraTest, SlowMotionLastsItsGameTimeAndTheFirstToEndRestoresFullSpeed) {
  camera_->SlowMotion(0.2f, 0.2f);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.2f);
  // 0.9 s of real time at a scale of 0.2 is only 0.18 s of game time, just short of the 0.2 s
  // asked for.
  RunSeconds(0.9);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.2f);
  RunSeconds(0.2);  // 1 s of real time is 0.2 s of game time
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);

  camera_->SlowMotion(0.2f, 0.2f);
  RunSeconds(0.5);
  // The first slow motion ends 1 s of real time after its start, and this one would last until 1.5
  // s. The check comes at 1.1 s, so full speed there shows that the earlier end wins.
  camera_->SlowMotion(0.2f, 0.2f);
  RunSeconds(0.6);  // the first one's end
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(MainCameraTest, TheViewIncludesBothOfItsEdges) {
  PutCamera(5);
  eng::GameObject& thing = eng::GameObject::Create("thing");
  const float left = camera_->currentPosLeftPointX();
  const float right = camera_->currentPosRightPointX();
  EXPECT_NEAR(right - left, 8.54f, 1e-3f);  // 854 view pixels at 100 per unit
  struct Case {
    float x;
    bool seen;
  };
  // The edges are passed back exactly as the camera reported them, so a strict comparison would
  // fail. With the camera at 5 and a view 8.54 wide, they lie at about 0.73 and 9.27.
  for (const Case& c : {Case{left, true}, Case{right, true}, Case{5, true},
                        Case{left - 0.01f, false}, Case{right + 0.01f, false}}) {
    thing.transform().setPosition({c.x, -1, 0});
    EXPECT_EQ(camera_->isCameraShot(thing.transform()), c.seen) << "x = " << c.x;
  }
  EXPECT_EQ(camera_->currentPos(), (eng::Vec2{5, 0}));
  EXPECT_EQ(camera_->currentPosLeftPoint(), (eng::Vec2{left, 0}));
  // Half of a view 480 pixels high, at 100 pixels per unit, is 2.4 units below the camera's y of
  // 0.
  EXPECT_NEAR(camera_->currentPosBottomPointY(), -2.4f, 1e-4f);
}

TEST_F(MainCameraTest, WorldPointsLandOnTheHudWhereTheCameraShowsThem) {
  eng::GameObject& canvas = eng::GameObject::Create("Canvas");
  eng::RectTransform::Of(canvas);
  camera_->MainCanvas = &canvas.AddComponent<eng::Canvas>();
  PutCamera(3);
  // The view's centre is the canvas's centre; a world unit is 100 canvas pixels.
  EXPECT_EQ(MainCamera::WorldToUIPoint2({3, 0, 0}), (eng::Vec2{0, 0}));
  // One unit right of the camera's x of 3 gives 100, and 1.5 units down gives -150, so HUD y grows
  // upwards from the centre.
  eng::Vec2 p = MainCamera::WorldToUIPoint2({4, -1.5f, 0});
  EXPECT_NEAR(p.x, 100, 1e-3f);
  EXPECT_NEAR(p.y, -150, 1e-3f);
  // This conversion does not count from the centre: the middle of the 854 by 480 view comes out as
  // (427, 240).
  eng::Vec3 screen = MainCamera::WorldToUIPoint({3, 0, 0});
  EXPECT_NEAR(screen.x, 427, 1e-3f);
  EXPECT_NEAR(screen.y, 240, 1e-3f);
  EXPECT_EQ(MainCamera::ScreenToUIPoint({10, 20, 5}), (eng::Vec3{10, 20, 0}));
}

}  // namespace
}  // namespace wf
