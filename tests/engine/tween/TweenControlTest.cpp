/*
 * Checks the controls of a running tween, first called on the tween itself and then through
 * TweenHolder, a component that keeps one tween for repeated plays. The tests start a tween, step
 * frames, call a control and compare the value with the one worked out from the time played.
 * Replaying depends on SetAutoKill(false): a tween left at the default is dead once complete and
 * ignores later calls. Linear easing over 1 s is used where exact times matter, because the value
 * then equals the seconds played.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenHolder.h"

namespace {

using tweentest::FakeImage;
using tweentest::T;
using TweenControl = tweentest::TweenFixture;
using Holder = eng::TweenHolder;

TEST_F(TweenControl, AKeptTweenPlaysBackwardsToItsStartAndForwardsAgain) {
  eng::GameObject& o = Object();
  o.transform().setLocalPosition({2, 0, 0});
  auto tween = T::LocalMove(o.transform(), {5, 1, 0}, 0.5f);
  tween->SetAutoKill(false).SetEase(eng::Ease::InOutQuad);
  RunSeconds(0.6, 0.02f);
  EXPECT_TRUE(tween->IsComplete());
  // A kept tween that has completed stops playing but stays active, and this lets it be sent
  // backwards below.
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{5, 1, 0}));
  tween->PlayBackwards();
  Frames(5, 0.02f);
  EXPECT_FALSE(tween->IsComplete());
  RunSeconds(0.6, 0.02f);
  EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{2, 0, 0}));
  EXPECT_TRUE(tween->IsActive());
  tween->PlayForward();
  RunSeconds(0.6, 0.02f);
  EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{5, 1, 0}));
}

TEST_F(TweenControl, TurningBackHalfWayReturnsInTheTimeItTookToGetThere) {
  eng::GameObject& o = Object();
  auto tween = T::LocalMoveX(o.transform(), 1, 1);
  tween->SetAutoKill(false).SetEase(eng::Ease::Linear);
  Frames(15, 0.02f);
  tween->PlayBackwards();
  int rewinds = 0;
  // Registered after the tween has turned round but before the next frame, so it is in place when
  // the start is reached.
  tween->OnRewind([&] { ++rewinds; });
  // The tween was turned at 0.3 s, 15 frames in. After 14 frames back 0.02 s remain, and the 15th
  // lands exactly on the start, stops the tween and reports the rewind.
  Frames(14, 0.02f);
  EXPECT_NEAR(X(o), 0.02f, 1e-4);
  Frames(1, 0.02f);
  EXPECT_EQ(X(o), 0);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenControl, AnAutoKilledTweenIsGoneOnceComplete) {
  eng::GameObject& o = Object();
  auto tween = T::LocalMoveX(o.transform(), 1, 0.1f);
  RunSeconds(0.2, 0.02f);
  EXPECT_FALSE(tween->IsActive());
  // The handle still exists but its tween was killed on completion, so this call does nothing and
  // x stays at 1.
  tween->PlayBackwards();
  RunSeconds(0.2, 0.02f);
  EXPECT_EQ(X(o), 1);
}

TEST_F(TweenControl, ControlsPauseRestartCompleteRewindAndKill) {
  eng::GameObject& o = Object();
  int completions = 0;
  int kills = 0;
  auto tween = T::LocalMoveX(o.transform(), 1, 1);
  // Paused before a frame has run, so half a second passes without moving it.
  tween->SetAutoKill(false).SetEase(eng::Ease::Linear).Pause();
  tween->OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  RunSeconds(0.5, 0.02f);
  EXPECT_EQ(X(o), 0) << "created paused";
  tween->Play();
  Frames(10, 0.02f);
  EXPECT_NEAR(X(o), 0.2f, 1e-4);
  tween->Pause();
  Frames(10, 0.02f);
  EXPECT_NEAR(X(o), 0.2f, 1e-4);
  // Restart, Complete and Rewind write the value at once, so it is checked without a frame in
  // between. Restart goes on playing, while Rewind leaves the tween stopped.
  tween->Restart();
  EXPECT_EQ(X(o), 0);
  Frames(5, 0.02f);
  EXPECT_NEAR(X(o), 0.1f, 1e-4);
  tween->Complete();
  EXPECT_EQ(X(o), 1);
  EXPECT_EQ(completions, 1);
  tween->Complete();
  EXPECT_EQ(completions, 1) << "complete already";
  tween->Rewind();
  EXPECT_EQ(X(o), 0);
  EXPECT_FALSE(tween->IsPlaying());
  // Jumps to 0.25 s, which is x = 0.25 under linear easing over 1 s.
  tween->Goto(0.25f, true);
  EXPECT_NEAR(X(o), 0.25f, 1e-5);
  // Killing leaves the value where it is, in contrast to completing. The kill callback runs once
  // and the tween leaves the engine's count.
  tween->Kill();
  Frames(5, 0.02f);
  EXPECT_NEAR(X(o), 0.25f, 1e-5);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenControl, KillingAnObjectsTweensCanCompleteThemFirst) {
  eng::GameObject& o = Object();
  // The returned handles are dropped and the tweens still run, so a caller need not hold on to
  // them.
  T::LocalMoveX(o.transform(), 3, 1);
  T::LocalMoveY(o.transform(), 4, 1);
  Frames(2);
  EXPECT_TRUE(tweens().IsTweening(o));
  // The flag sends both tweens to their end values before removing them, and the result is the
  // number of tweens killed.
  EXPECT_EQ(T::Kill(o, true), 2);
  EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{3, 4, 0}));
  EXPECT_FALSE(tweens().IsTweening(o));
}

// The kept tween of a scene object: a notice that pops open on unscaled time and closes again.
TEST_F(TweenControl, AHolderKeepsItsTweenForForwardAndBackwardPlays) {
  eng::GameObject& notice = eng::Prefabs::Build("notice", [](eng::GameObject& r) {
    r.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    r.AddComponent<Holder>(Holder::Description::ScaleTo({1, 1, 1}, 0.2f).Unscaled());
  });
  auto& holder = *notice.GetComponent<Holder>();
  // Game time stands still from here on, so the plays below advance only because the holder's
  // tween was made unscaled.
  eng::Time::setTimeScale(0);
  RunSeconds(0.5, 0.02f);
  EXPECT_EQ(notice.transform().localScale(), (eng::Vec3{0.2f, 0.2f, 0.2f})) << "waits to be played";
  // The same action as calling PlayForward on the holder, but sent by name to the object, so the
  // sender needs no reference to the component.
  notice.SendMessage(Holder::kPlayForward);
  RunSeconds(0.3, 0.02f);
  EXPECT_EQ(notice.transform().localScale(), eng::Vec3::One());
  EXPECT_TRUE(holder.IsComplete());
  holder.PlayBackwards();
  RunSeconds(0.3, 0.02f);
  EXPECT_EQ(notice.transform().localScale(), (eng::Vec3{0.2f, 0.2f, 0.2f}));
  holder.PlayForward();
  RunSeconds(0.3, 0.02f);
  EXPECT_EQ(notice.transform().localScale(), eng::Vec3::One()) << "as often as the game likes";
}

TEST_F(TweenControl, AHolderWithAFromValueRestsThereAndCanTargetAChild) {
  eng::GameObject& window = eng::Prefabs::Build("window", [](eng::GameObject& r) {
    // The fade's target lives on a child, which the first holder finds by the name given to At.
    eng::GameObject::Create("panel", &r.transform()).AddComponent<FakeImage>();
    r.AddComponent<Holder>(Holder::Description::FadeTo(1, 0.5f).FromValue(0).At("panel"));
    r.AddComponent<Holder>(Holder::Description::LocalMoveTo({0, 0, 0}, 0.5f)
                               .FromVector({1000, 0, 0})
                               .WithEase(eng::Ease::OutBack)
                               .AutoPlay());
  });
  auto& image = *window.transform().Find("panel")->gameObject().GetComponent<FakeImage>();
  // Both start values are in place before a frame has run: a holder with a from value puts its
  // target there even when it is not set to play.
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(window.transform().localPosition().x, 1000);
  RunSeconds(0.6, 0.02f);
  EXPECT_EQ(image.color.a, 0) << "the fade was not played";
  EXPECT_EQ(window.transform().localPosition().x, 0) << "the slide played by itself";
}

TEST_F(TweenControl, AHolderWithoutItsTargetLogsAFaultAndIgnoresPlays) {
  eng::GameObject& o = eng::Prefabs::Build("plain", [](eng::GameObject& r) {
    // The object has no colour to drive, so the holder reports this while being built and keeps no
    // tween. Later plays must cope with the null tween.
    r.AddComponent<Holder>(Holder::Description::ColorTo(eng::Color::Red(), 0.5f));
  });
  EXPECT_TRUE(LogHas("has nothing with a colour"));
  auto& holder = *o.GetComponent<Holder>();
  EXPECT_EQ(holder.tween(), nullptr);
  holder.PlayForward();
  holder.PlayBackwards();
  Frames(2);
}

TEST_F(TweenControl, AYoyoPulseLoopsUntilPausedAndRestartsFromItsStart) {
  eng::GameObject& button = eng::Prefabs::Build("button", [](eng::GameObject& r) {
    r.AddComponent<Holder>(Holder::Description::ScaleTo({1.1f, 1.1f, 1.1f}, 0.5f)
                               .WithLoops(-1, eng::LoopType::Yoyo)
                               .Unscaled());
  });
  auto& pulse = *button.GetComponent<Holder>();
  pulse.Restart();
  // Ten halves of 0.5 s end at 5.0 s, so 5.25 s is half way through the eleventh. Odd halves grow,
  // which puts the scale between 1 and 1.1.
  RunSeconds(5.25, 0.02f);
  EXPECT_TRUE(pulse.IsPlaying());
  EXPECT_GT(button.transform().localScale().x, 1.0f);
  pulse.Pause();
  // A paused tween must not write, so a scale set from outside has to survive the following
  // frames.
  button.transform().setLocalScale(eng::Vec3::One());
  Frames(10, 0.02f);
  EXPECT_EQ(button.transform().localScale(), eng::Vec3::One());
  pulse.Restart();
  EXPECT_EQ(button.transform().localScale(), eng::Vec3::One()) << "its start is the scale of 1";
}

}  // namespace
