/*
 * Checks tweens whose path is more than a straight line between two values, namely shakes and
 * jumps, together with those that drive a colour or fill amount through an interface. Objects are
 * stepped in small frames and their values compared with bounds or with points worked out on the
 * curve. The looped cases make a new object each time and destroy it afterwards, so one case does
 * not start from the position of another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Random.h"

namespace {

using tweentest::FakeImage;
using tweentest::T;
using TweenShapes = tweentest::TweenFixture;

TEST_F(TweenShapes, AShakeStaysWithinItsStrengthAndReturnsToTheStart) {
  struct Case {
    float randomness;
    bool fadeOut;
  };
  // A fixed seed makes the random directions repeat from run to run, so a failure can be
  // reproduced.
  eng::Random::Seed(7);
  for (Case c : {Case{90, true}, Case{0, false}, Case{180, true}}) {
    eng::GameObject& camera = Object("camera");
    // A start away from the origin shows that the shake is an offset from the current position and
    // comes back to it.
    const eng::Vec3 start{4.5f, 1, -10};
    camera.transform().setLocalPosition(start);
    T::ShakePosition(camera.transform(), 0.5f, 0.2f, 10, c.randomness, false, c.fadeOut);
    float farthest = 0;
    // 24 frames make 0.48 s of the 0.5 s shake, so these samples fall while it is running. The two
    // frames after the loop carry it past its end.
    for (int i = 0; i < 24; ++i) {
      Frames(1, 0.02f);
      eng::Vec3 p = camera.transform().localPosition();
      EXPECT_EQ(p.z, start.z) << "a shake stays in the plane";
      farthest = std::max(farthest, eng::Vec3::Distance(p, start));
    }
    // The lower bound guards against a shake that does not move at all, which would pass the upper
    // bound.
    EXPECT_GT(farthest, 0.05f) << "randomness " << c.randomness;
    EXPECT_LE(farthest, 0.2f + 1e-5) << "randomness " << c.randomness;
    Frames(2, 0.02f);
    EXPECT_EQ(camera.transform().localPosition(), start) << "randomness " << c.randomness;
    world().Destroy(camera);
    Frames(1);
  }
}

TEST_F(TweenShapes, AJumpHopsOnArcsOfItsPowerAndLandsOnTheEnd) {
  struct Case {
    int jumps;
    float at;  // seconds into a 1 s jump from (0, 0) to (4, 0), linear
    float x;
    float y;
  };
  // A hop follows a parabola with the power 2 as its peak. A quarter through a single hop gives 4
  // * 2 * 0.25 * 0.75 = 1.5. With two hops, 0.25 s is the peak of the first and 0.5 s the landing
  // between them.
  for (Case c :
       {Case{1, 0.5f, 2, 2}, Case{1, 0.25f, 1, 1.5f}, Case{2, 0.25f, 1, 2}, Case{2, 0.5f, 2, 0}}) {
    eng::GameObject& tip = Object("tip");
    T::LocalJump(tip.transform(), {4, 0, 0}, 2, c.jumps, 1)->SetEase(eng::Ease::Linear);
    // The quotient of two floats can fall just below a whole number, and a plain cast would then
    // lose a frame.
    Frames(static_cast<int>(std::lround(c.at / 0.01f)), 0.01f);
    EXPECT_NEAR(X(tip), c.x, 1e-3) << c.jumps << " jumps at " << c.at;
    EXPECT_NEAR(Y(tip), c.y, 1e-3) << c.jumps << " jumps at " << c.at;
    RunSeconds(1, 0.02f);
    EXPECT_EQ(tip.transform().localPosition(), (eng::Vec3{4, 0, 0}));
    world().Destroy(tip);
    Frames(1);
  }
}

TEST_F(TweenShapes, ColourFadeAndFillDriveTheirTargets) {
  eng::GameObject& o = Object();
  auto& image = o.AddComponent<FakeImage>();
  image.color = {1, 0, 0, 1};
  image.fill = 1;
  T::Fade(image, 0.2f, 0.4f)->SetEase(eng::Ease::Linear);
  T::FillAmount(image, 0.5f, 0.4f)->SetEase(eng::Ease::Linear).SetDelay(0.2f);
  // At 0.2 s the fade is half way from 1 to 0.2, which is 0.6, while the fill is just at the end
  // of its delay and still untouched.
  Frames(10, 0.02f);
  EXPECT_NEAR(image.color.a, 0.6f, 1e-4);
  EXPECT_EQ(image.color.r, 1) << "a fade keeps the tint";
  EXPECT_EQ(image.fill, 1);
  RunSeconds(0.6, 0.02f);
  EXPECT_EQ(image.color, (eng::Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(image.fill, 0.5f);
  // Unlike a fade, this drives all channels, so alpha also climbs from 0.2 back to 1.
  T::ColorTo(image, eng::Color::White(), 0.2f);
  RunSeconds(0.3, 0.02f);
  EXPECT_EQ(image.color, eng::Color::White());
}

TEST_F(TweenShapes, ATargetThatIsNoComponentIsAFault) {
  struct Loose : eng::ColorTarget {
    eng::Color GetColor() const override { return {}; }
    void SetColor(eng::Color) override {}
  } loose;
  // The fault comes from the call that creates the tween, before a frame has run.
  EXPECT_THROW(T::ColorTo(loose, eng::Color::Red(), 1), eng::Fault);
}

}  // namespace
