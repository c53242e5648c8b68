#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FighterFixture.h"
#include "game/actors/MyShadow.h"

namespace {

using test::ProbeActor;
using wf::ActorDriction;
using wf::ActorFlyState;

// Gravity -9.81 at scale 2 over 0.02 s steps: each step takes 0.3924 off the upward speed.
constexpr float kSpeedLossPerStep = 9.81f * 2 * 0.02f;

class Flight : public test::FighterFixture {
 protected:
  // A fighter standing at (0, -1.25), hit hard from its left: it faces left and flies right.
  ProbeActor& Launched() {
    ProbeActor& a = SpawnFighter({0, -1.25f, 0});
    Frames(1);
    a.TakeBigDamage(Attacker({-1, -1.25f, 0}), 0);
    return a;
  }
};

TEST_F(Flight, BigHitLaunchesAtEightAndDriftsBackAtOneUnitPerSecond) {
  ProbeActor& a = Launched();
  EXPECT_EQ(a.driction, ActorDriction::Left);
  EXPECT_FLOAT_EQ(Pos(a).x, 0.2f);  // pushed 0.2 away from the attacker at once
  EXPECT_EQ(Body(a).velocity(), (eng::Vec2{1, 8}));
  EXPECT_FLOAT_EQ(Body(a).gravityScale(), 2);
  EXPECT_TRUE(a.IsFlying());
  EXPECT_EQ(a.flyState, ActorFlyState::Fly);
  EXPECT_EQ(a.FallCount(), 0);
  EXPECT_FLOAT_EQ(a.FlightFloor().y, -1.25f);
  EXPECT_EQ(a.flyStarts, 1);

  Steps(10);
  EXPECT_NEAR(Pos(a).x, 0.2f + 10 * 0.02f, 1e-4);
  EXPECT_NEAR(Body(a).velocity().y, 8 - 10 * kSpeedLossPerStep, 1e-3);
  EXPECT_EQ(a.flyState, ActorFlyState::Fall);  // rising counts as falling too
  EXPECT_TRUE(Anim(a).IsTag("bigDamage"));
}

TEST_F(Flight, ArcPeaksAtTheHeightOfItsLaunchSpeed) {
  ProbeActor& a = Launched();
  float peak = -10;
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    peak = std::max(peak, Pos(a).y);
  }
  // v^2 / (2 g) above the floor, less what the 0.02 s steps cut off the top.
  float continuous = 8.0f * 8.0f / (2 * 9.81f * 2);
  EXPECT_LT(peak + 1.25f, continuous);
  EXPECT_GT(peak + 1.25f, continuous - 0.12f);
}

TEST_F(Flight, FirstLandingBouncesAtFourWithTheHitGateClosed) {
  ProbeActor& a = Launched();
  int steps = StepUntil([&] { return a.FallCount() == 1; });
  // Falling at least 7.9 less than 0.1 above the floor after 41 steps; seen at the next.
  EXPECT_EQ(steps, 42);
  EXPECT_FLOAT_EQ(a.CurrentFlySpeed(), 4);
  EXPECT_NEAR(Body(a).velocity().y, 4 - kSpeedLossPerStep, 1e-3);
  EXPECT_NEAR(Pos(a).y, -1.25f + (4 - kSpeedLossPerStep) * 0.02f, 1e-3);
  EXPECT_FALSE(a.CanDamage());
  EXPECT_FALSE(a.CanFly());
  EXPECT_TRUE(a.IsFlying());
  EXPECT_EQ(Anim(a).GetInteger("fallCount"), 1);
  EXPECT_EQ(a.flyStarts, 2);  // the bounce is a flight of its own
  EXPECT_FLOAT_EQ(a.FlightFloor().y, -1.25f);
}

TEST_F(Flight, SecondLandingGetsUp) {
  ProbeActor& a = Launched();
  a.canControl = false;
  ASSERT_GT(StepUntil([&] { return a.FallCount() == 2; }), 0);
  EXPECT_FALSE(a.IsFlying());
  EXPECT_EQ(a.flyState, ActorFlyState::Ground);
  EXPECT_EQ(Body(a).velocity(), (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(Body(a).gravityScale(), 0);
  EXPECT_FLOAT_EQ(Pos(a).y, -1.25f);
  EXPECT_TRUE(a.CanDamage());
  EXPECT_TRUE(a.CanFly());
  EXPECT_TRUE(a.canControl);
  EXPECT_TRUE(Anim(a).GetBool("getUp"));
  EXPECT_EQ(Anim(a).GetInteger("fallCount"), 2);
  EXPECT_EQ(a.flyEnds, 1);
  EXPECT_EQ(a.deaths, 0);
  EXPECT_EQ(a.Shadow()->transform().localPosition(), a.Shadow()->startPos);

  Steps(1);
  float x = Pos(a).x;
  Steps(10);
  EXPECT_FLOAT_EQ(Pos(a).x, x);  // standing still again
}

TEST_F(Flight, FighterKilledInTheFirstArcStillBouncesThenDies) {
  ProbeActor& a = Launched();
  Steps(5);
  a.isDead = true;
  ASSERT_GT(StepUntil([&] { return a.FallCount() == 1; }), 0);
  EXPECT_EQ(a.deaths, 0);
  ASSERT_GT(StepUntil([&] { return a.FallCount() == 2; }), 0);
  EXPECT_EQ(a.deaths, 1);
  EXPECT_EQ(a.flyEnds, 1);
  EXPECT_FALSE(a.CanDamage());
  EXPECT_FALSE(Anim(a).GetBool("getUp"));
  Frames(30);
  EXPECT_EQ(Anim(a).GetCurrentStateName(), "dead");
}

TEST_F(Flight, JuggleInTheFirstArcRelaunchesWithTheSameFloorAndCount) {
  ProbeActor& a = Launched();
  Steps(15);
  float height = Pos(a).y;
  ASSERT_GT(height, -0.5f);
  a.TakeDamage(Attacker({5, 0, 0}), 0);  // a normal hit turns into a big one
  EXPECT_EQ(a.bigPaid, 2);
  EXPECT_EQ(a.normalPaid, 0);
  EXPECT_EQ(a.driction, ActorDriction::Right);
  EXPECT_EQ(Body(a).velocity(), (eng::Vec2{-1, 8}));
  EXPECT_FLOAT_EQ(a.FlightFloor().y, -1.25f);
  EXPECT_EQ(a.FallCount(), 0);
  EXPECT_EQ(a.flyStarts, 1);

  // It lands only back on the old floor, falling fast enough, and then bounces.
  int steps = StepUntil([&] { return a.FallCount() == 1; });
  ASSERT_GT(steps, 42);
  EXPECT_NEAR(Pos(a).y, -1.25f + (4 - kSpeedLossPerStep) * 0.02f, 1e-3);
}

TEST_F(Flight, HitsDuringTheBounceDoNothing) {
  ProbeActor& a = Launched();
  ASSERT_GT(StepUntil([&] { return a.FallCount() == 1; }), 0);
  Steps(3);
  eng::Vec2 v = Body(a).velocity();
  auto& attacker = Attacker({5, 0, 0});
  a.TakeBigDamage(attacker, 0);
  a.TakeDamage(attacker, 0);
  EXPECT_EQ(Body(a).velocity(), v);
  EXPECT_EQ(a.bigPaid, 1);
  EXPECT_EQ(a.normalPaid, 0);
  EXPECT_EQ(a.driction, ActorDriction::Left);
  EXPECT_EQ(a.FallCount(), 1);
}

// The top hook runs once per arc, at the first step that no longer rises: launched at 8 the
// upward speed falls by 0.3924 a physics step, from 0.152 to -0.240 in the 21st, and the flight
// step that runs before the 22nd reads the top; the bounce at 4 has its own.
TEST_F(Flight, TopHookFiresOncePerArcAtTheFirstStepThatStopsRising) {
  ProbeActor& a = Launched();
  EXPECT_EQ(StepUntil([&] { return a.maxHeights == 1; }), 22);
  EXPECT_LT(Body(a).velocity().y, 0);
  EXPECT_GT(Body(a).velocity().y, -2 * kSpeedLossPerStep);
  EXPECT_EQ(a.FallCount(), 0);
  ASSERT_GT(StepUntil([&] { return a.FallCount() == 1; }), 0);
  EXPECT_EQ(a.maxHeights, 1);
  ASSERT_GT(StepUntil([&] { return a.FallCount() == 2; }), 0);
  EXPECT_EQ(a.maxHeights, 2);
  Steps(20);
  EXPECT_EQ(a.maxHeights, 2);  // standing: no more arcs
}

TEST_F(Flight, JuggleRelaunchGivesTheNewArcItsOwnTop) {
  ProbeActor& a = Launched();
  ASSERT_GT(StepUntil([&] { return a.maxHeights == 1; }), 0);
  Steps(3);
  a.TakeBigDamage(Attacker({5, 0, 0}), 0);
  ASSERT_GT(StepUntil([&] { return a.maxHeights == 2; }), 0);
  EXPECT_EQ(a.FallCount(), 0);
}

TEST_F(Flight, ShadowStaysOnTheFloorUnderTheFlyingBody) {
  ProbeActor& a = Launched();
  Steps(12);
  eng::Vec3 shadow = a.Shadow()->transform().position();
  // Put on the floor before each step; the step then carries it along with the body once.
  EXPECT_NEAR(shadow.y, -1.25f, std::abs(Body(a).velocity().y) * 0.02f + 1e-4);
  EXPECT_NEAR(shadow.x, Pos(a).x, 1e-4);
  EXPECT_GT(Pos(a).y, -0.5f);
}

}  // namespace
