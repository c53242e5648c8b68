/*
 * Checks when tweens advance and when they end: loops, unscaled time, delays, destroyed targets,
 * failing callbacks and the easing curves. Most tests set up a linear move, step frames of 0.02 s
 * and compare the value with the elapsed share of the duration. The lifetime tests destroy an
 * object or a component in mid-tween and expect the tween to stop quietly, without callbacks or
 * logged faults. A tween takes its start value when its delay is over, and the expected numbers
 * build on that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace {

using tweentest::FakeImage;
using tweentest::T;
using TweenTiming = tweentest::TweenFixture;

// The endure blink: ten 0.2 s halves to grey and back end on the start colour, completing once.
TEST_F(TweenTiming, AYoyoOfTenHalvesEndsOnTheStartValueAndCompletesOnce) {
  eng::GameObject& o = Object();
  auto& image = o.AddComponent<FakeImage>();
  image.color = {1, 0.8f, 0.6f, 1};
  int completions = 0;
  auto tween = T::ColorTo(image, {0.5f, 0.5f, 0.5f, 1}, 0.2f);
  tween->SetLoops(10, eng::LoopType::Yoyo).SetEase(eng::Ease::Linear).OnComplete([&] {
    ++completions;
  });
  // Red goes from 1 to 0.5 in 0.2 s, so at 0.1 s it is at 0.75. At 0.3 s it is at 0.75 again, on
  // the way back.
  Frames(5, 0.02f);  // half way through the first half
  EXPECT_NEAR(image.color.r, 0.75f, 1e-4);
  Frames(10, 0.02f);  // half way back in the second
  EXPECT_NEAR(image.color.r, 0.75f, 1e-4);
  EXPECT_EQ(tween->CompletedLoops(), 1);
  // Ends at 2.3 s, past the ten halves of 2.0 s. An even number of yoyo halves finishes on the
  // start value, an odd number would finish on grey.
  RunSeconds(2.0, 0.02f);
  EXPECT_EQ(image.color, (eng::Color{1, 0.8f, 0.6f, 1}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive()) << "killed at its end";
}

TEST_F(TweenTiming, UnscaledTweensRunWhileGameTimeStandsStillOrCrawls) {
  struct Case {
    float scale;
    float scaledX;  // after 0.5 s of real time, of a 1 s linear move to 1
  };
  for (Case c : {Case{0.0f, 0.0f}, Case{0.2f, 0.1f}, Case{1.0f, 0.5f}}) {
    eng::Time::setTimeScale(c.scale);
    eng::GameObject& scaled = Object("scaled");
    eng::GameObject& unscaled = Object("unscaled");
    T::LocalMoveX(scaled.transform(), 1, 1)->SetEase(eng::Ease::Linear);
    // SetUpdate(true) is what makes this tween ignore the time scale; the other one keeps the
    // default. With a scale of 0.2, half a second of real time moves the scaled one by 0.5 * 0.2 =
    // 0.1.
    T::LocalMoveX(unscaled.transform(), 1, 1)->SetEase(eng::Ease::Linear).SetUpdate(true);
    Frames(25, 0.02f);
    EXPECT_NEAR(X(scaled), c.scaledX, 1e-4) << "time scale " << c.scale;
    EXPECT_NEAR(X(unscaled), 0.5f, 1e-4) << "time scale " << c.scale;
    world().Destroy(scaled);
    world().Destroy(unscaled);
    Frames(1);
  }
}

TEST_F(TweenTiming, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
  eng::GameObject& o = Object();
  T::LocalMoveX(o.transform(), 10, 1)->SetDelay(0.5f).SetEase(eng::Ease::Linear);
  Frames(20, 0.02f);
  EXPECT_EQ(X(o), 0);
  o.transform().setLocalPosition({4, 0, 0});  // moved by something else during the delay
  Frames(10, 0.02f);                          // 0.1 s past the delay
  // From 4 to 10 over 1 s, 0.1 s in: 4 + 0.1 * 6 = 4.6. A start read at creation would give 1.
  EXPECT_NEAR(X(o), 4.6f, 1e-4);
}

TEST_F(TweenTiming, EndlessLoopsKeepGoingAndCannotBeCompleted) {
  eng::GameObject& o = Object();
  int steps = 0;
  auto tween = T::Scale(o.transform(), 1.1f, 0.5f);
  tween->SetLoops(-1, eng::LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  // Twenty halves of 0.5 s fit into this time, and each reports one step.
  RunSeconds(10.01, 0.02f);
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_EQ(steps, 20);
  // A tween without an end has no final value to jump to, so completing it leaves it running.
  tween->Complete();
  EXPECT_TRUE(tween->IsActive());
  EXPECT_TRUE(std::isinf(tween->Duration()));
}

TEST_F(TweenTiming, ATweenOfADestroyedObjectEndsSilently) {
  eng::GameObject& o = Object();
  auto& image = o.AddComponent<FakeImage>();
  bool called = false;
  auto move = T::LocalMoveX(o.transform(), 1, 1);
  // One flag serves both callbacks, so it stays false only if neither completion nor kill is
  // reported for a tween whose object has gone.
  move->OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  auto fade = T::Fade(image, 0, 1);
  Frames(10, 0.02f);
  world().Destroy(o);
  // 1.2 s, longer than either tween would have needed, so a late completion would show up.
  Frames(60, 0.02f);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(tweens().count(), 0u);
  EXPECT_FALSE(LogHas("fault"));
  move->PlayBackwards();  // a handle kept to a dead tween is harmless
  move->Restart();
  Frames(1);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(TweenTiming, ATweenOfADestroyedComponentEndsWithoutTouchingIt) {
  eng::GameObject& o = Object();
  auto& image = o.AddComponent<FakeImage>();
  auto fill = T::FillAmount(image, 0, 1);
  Frames(5, 0.02f);
  // Only the component goes here and its object lives on, so the tween has to follow the life of
  // the component it writes to.
  world().Destroy(image);
  Frames(5, 0.02f);
  EXPECT_FALSE(fill->IsActive());
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(TweenTiming, ACallbackThatThrowsIsLoggedAndTheTweenStillEnds) {
  eng::GameObject& o = Object();
  auto tween = T::LocalMoveY(o.transform(), 1, 0.1f);
  // The exception must not escape from the frame. It is logged along with the name of the
  // callback, and the tween still reaches its end value and is killed.
  tween->OnComplete([] { throw eng::Fault("broken callback"); });
  RunSeconds(0.2, 0.02f);
  EXPECT_TRUE(LogHas("broken callback"));
  EXPECT_TRUE(LogHas("callback=OnComplete"));
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(Y(o), 1);
}

// Has no behaviour of its own; it exists to own a callback and be destroyed before that callback
// is due.
class Owner : public eng::Component {};

TEST_F(TweenTiming, ACompletionOwnedByADestroyedComponentIsSkipped) {
  eng::GameObject& o = Object();
  eng::GameObject& other = Object("other");
  auto& owner = other.AddComponent<Owner>();
  bool called = false;
  // Passing an owner ties the callback to that component and not to the moved object. When the
  // owner is destroyed at 0.04 s the move goes on to its end, but its completion is not called.
  T::LocalMoveX(o.transform(), 1, 0.2f)->OnComplete(owner, [&] { called = true; });
  Frames(2, 0.02f);
  world().Destroy(other);
  RunSeconds(0.5, 0.02f);
  EXPECT_FALSE(called);
  EXPECT_EQ(X(o), 1);
}

TEST_F(TweenTiming, EasesKeepTheirEndsAndTheirShapes) {
  struct Case {
    eng::Ease ease;
    float t;
    float expected;
  };
  for (Case c :
       {Case{eng::Ease::Linear, 0.3f, 0.3f}, Case{eng::Ease::InQuad, 0.5f, 0.25f},
        Case{eng::Ease::OutQuad, 0.5f, 0.75f}, Case{eng::Ease::InOutQuad, 0.25f, 0.125f},
        Case{eng::Ease::InOutQuad, 0.75f, 0.875f}, Case{eng::Ease::InCubic, 0.5f, 0.125f},
        Case{eng::Ease::OutBounce, 1 / 2.75f, 1.0f}, Case{eng::Ease::InOutSine, 0.5f, 0.5f}})
    EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
  // Walks the enum by number from 0 to OutElastic, so an ease added after that one is not covered
  // until this bound is moved.
  for (int e = 0; e <= static_cast<int>(eng::Ease::OutElastic); ++e) {
    auto ease = static_cast<eng::Ease>(e);
    // Compared exactly, since tweens are expected to land precisely on their start and end values.
    EXPECT_EQ(eng::Evaluate(ease, 0), 0) << e;
    EXPECT_EQ(eng::Evaluate(ease, 1), 1) << e;
  }
  float peak = 0;
  for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, eng::Evaluate(eng::Ease::OutBack, t));
  EXPECT_GT(peak, 1.05f) << "OutBack overshoots its end";
  EXPECT_EQ(eng::EaseFromName("OutBounce"), eng::Ease::OutBounce);
  // An unknown name yields an empty result and not a default ease, which leaves the choice to the
  // caller.
  EXPECT_FALSE(eng::EaseFromName("Wobbly").has_value());
}

TEST_F(TweenTiming, SnappingRelativeAndAxisTweensWorkTogether) {
  eng::GameObject& o = Object();
  o.transform().setLocalPosition({1, 1, 0});
  // The last argument turns on snapping to whole numbers. Being relative, the 3 is added to the
  // start, so x ends at 1 + 3 = 4, while y goes to 5 as given.
  T::LocalMoveX(o.transform(), 3, 1, true)->SetRelative().SetEase(eng::Ease::Linear);
  T::LocalMoveY(o.transform(), 5, 1)->SetEase(eng::Ease::Linear);
  // Both tweens write the position of the same transform, so one that wrote back a stale copy of
  // the whole vector would undo the other's axis.
  Frames(20, 0.02f);  // 0.4 s: x at 2.2 snaps to 2; y is at 2.6
  EXPECT_EQ(X(o), 2);
  EXPECT_NEAR(Y(o), 2.6f, 1e-4);
  RunSeconds(1, 0.02f);
  EXPECT_EQ(X(o), 4);
  EXPECT_EQ(Y(o), 5);
}

}  // namespace
