#include <gtest/gtest.h>

#include <string>

#include "FighterFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/MainCamera.h"
#include "game/level/Map.h"

namespace {

using test::ProbeActor;
using wf::ActorDriction;
using wf::ActorFlyState;

class Motion : public test::FighterFixture {
 protected:
  // The strip of four 8.53-wide segments: x from -3.765 to 29.855.
  void AddMap() { eng::GameObject::Create("Map").AddComponent<wf::Map>(); }
  void AddCamera() {
    auto& camera = eng::GameObject::Create("Main Camera");
    camera.setTag(eng::Camera::kMainTag);
    camera.transform().setPosition({0, 0, -10});
    camera.AddComponent<eng::Camera>();
    camera.AddComponent<wf::MainCamera>();
  }
  static int Order(const wf::Actor& a) { return a.mSpriteRenderer->sortingOrder(); }
  // A fighter drawn at `order` that does not sort itself (it stands outside the camera's
  // concern for the test), so that only the others' orders move.
  ProbeActor& Bystander(eng::Vec3 at, int order) {
    ProbeActor& fighter = SpawnFighter(at);
    fighter.mSpriteRenderer->setSortingOrder(order);
    fighter.SetEnabled(false);
    return fighter;
  }
};

TEST_F(Motion, FacingMirrorsTheWholeFighterUnlessLocked) {
  ProbeActor& a = SpawnFighter({0, -1, 0});
  a.SetDriction(ActorDriction::Left);
  EXPECT_EQ(a.transform().localScale(), (eng::Vec3{-1, 1, 1}));
  a.canDriction = false;
  a.SetDriction(ActorDriction::Right);
  EXPECT_EQ(a.driction, ActorDriction::Left);
  a.canDriction = true;
  a.LookAt(eng::Vec2{2, 0});
  EXPECT_EQ(a.driction, ActorDriction::Right);
  EXPECT_EQ(a.transform().localScale(), (eng::Vec3{1, 1, 1}));
}

TEST_F(Motion, SlidesAndMovesFollowTheFacing) {
  ProbeActor& a = SpawnFighter({1, -1, 0});
  a.SetDriction(ActorDriction::Left);
  a.SetMove(3);
  EXPECT_EQ(Body(a).velocity(), (eng::Vec2{-3, 0}));
  a.StopMove();
  EXPECT_EQ(Body(a).velocity(), (eng::Vec2{0, 0}));
  a.MoveForward(0.5f);  // the animation clips call these by name as well
  Steps(12);
  EXPECT_NEAR(Pos(a).x, 0.5f, 1e-4);
  ASSERT_TRUE(a.CallMethod("MoveBackward", 0.5f));
  Steps(12);
  EXPECT_NEAR(Pos(a).x, 1.0f, 1e-4);
  ASSERT_TRUE(a.CallMethod("SetDontDamage"));
  EXPECT_FALSE(a.CanDamage());
}

struct ClampCase {
  const char* name;
  bool flying;
  eng::Vec3 start;
  eng::Vec3 expected;
};

TEST_F(Motion, ClampKeepsFightersInTheStripAndStandingOnesInTheBand) {
  const ClampCase cases[] = {
      {"standing inside", false, {1, -1, 0}, {1, -1, 0}},
      {"standing above the band", false, {1, 0.3f, 0.4f}, {1, -0.5f, 0}},
      {"standing on the band's top", false, {1, -0.5f, 0}, {1, -0.5f, 0}},
      {"standing below the band", false, {1, -3, 0}, {1, -2, 0}},
      {"left of the strip", false, {-5, -1, 0.4f}, {-3.765f, -1, 0}},
      {"right of the strip", false, {31, -1, 0}, {29.855f, -1, 0}},
      {"flying above the band", true, {1, 0.8f, 0}, {1, 0.8f, 0}},
      {"flying left of the strip", true, {-5, 0.8f, 0}, {-3.765f, 0.8f, 0}},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.name);
    world().Clear();
    AddMap();
    ProbeActor& a = SpawnFighter(c.start);
    if (c.flying) a.flyState = ActorFlyState::Fall;
    Frames(1);
    eng::Vec3 p = Pos(a);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4);
  }
}

TEST_F(Motion, WithoutAMapNothingIsClamped) {
  ProbeActor& a = SpawnFighter({-50, 3, 0});
  Frames(2);
  EXPECT_EQ(Pos(a), (eng::Vec3{-50, 3, 0}));
}

struct DepthCase {
  const char* name;
  eng::Vec3 other;
  int expected;  // this fighter's order; the other starts at 5, this one at 0
};

TEST_F(Motion, DepthOrderFollowsTheFirstNeighbourInTheRegistry) {
  const DepthCase cases[] = {
      {"neighbour lower: in front of us", {0.5f, -1.5f, 0}, 4},
      {"neighbour higher: behind us", {0.5f, -0.7f, 0}, 6},
      {"same y: unchanged", {0.5f, -1, 0}, 0},
      {"a unit away: unchanged", {1, -1, 0}, 0},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    world().Clear();
    AddCamera();
    Registry();
    ProbeActor& me = SpawnFighter({0, -1, 0});
    Bystander(c.other, 5);
    Frames(1);
    EXPECT_EQ(Order(me), c.expected);
  }
}

TEST_F(Motion, OnlyTheFirstNeighbourDecides) {
  AddCamera();
  Registry();
  ProbeActor& me = SpawnFighter({0, -1, 0});
  Bystander({0.3f, -1.2f, 0}, 10);
  Bystander({-0.3f, -0.8f, 0}, 20);
  Frames(1);
  EXPECT_EQ(Order(me), 9);
}

// Wherever the fighters stand along the strip and however far the others are spread, the
// first listed neighbour decides, not the nearest one or one filed next to us.
TEST_F(Motion, TheFirstListedNeighbourDecidesWhereverTheCrowdStands) {
  for (float shift : {-2.6f, -1.5f, -0.75f, 0.0f, 0.4f, 1.0f, 1.9f}) {
    SCOPED_TRACE("shifted by " + std::to_string(shift));
    world().Clear();
    AddCamera();
    Registry();
    ProbeActor& me = SpawnFighter({shift, -1, 0});
    // A row along the bottom lane, each 1.2 below us: near in x, never within a unit.
    for (int i = 0; i < 9; ++i)
      Bystander({shift - 3 + 0.75f * static_cast<float>(i), -2.2f, 0}, 100 + i);
    ProbeActor& first = Bystander({shift + 0.9f, -1.2f, 0}, 10);  // listed first, farther
    Bystander({shift - 0.2f, -0.8f, 0}, 20);                      // nearer, listed after
    Frames(1);
    EXPECT_EQ(Order(me), 9);
    // The first one walks off: the next listed neighbour decides from the next frame on.
    first.transform().setPosition({shift + 2.5f, -1.2f, 0});
    Frames(1);
    EXPECT_EQ(Order(me), 21);
  }
}

TEST_F(Motion, TwoFightersOnTheSameLineKeepTheirOrders) {
  AddCamera();
  Registry();
  ProbeActor& a = SpawnFighter({0, -1, 0});
  ProbeActor& b = SpawnFighter({0.4f, -1, 0});
  a.mSpriteRenderer->setSortingOrder(3);
  b.mSpriteRenderer->setSortingOrder(7);
  Frames(5);
  EXPECT_EQ(Order(a), 3);
  EXPECT_EQ(Order(b), 7);
}

TEST_F(Motion, NearerFighterDrawsInFrontAndStaysThere) {
  AddCamera();
  Registry();
  ProbeActor& back = SpawnFighter({0, -0.8f, 0});
  ProbeActor& front = SpawnFighter({0.4f, -1.6f, 0});
  Frames(5);
  EXPECT_LT(Order(back), Order(front));
  int before = Order(front);
  Frames(5);
  EXPECT_EQ(Order(front), before);
}

TEST_F(Motion, FightersOutOfViewOrNoCameraAreNotSorted) {
  Registry();
  ProbeActor& me = SpawnFighter({0, -1, 0});
  ProbeActor& other = Bystander({0.5f, -1.5f, 0}, 5);
  Frames(1);
  EXPECT_EQ(Order(me), 0);  // no camera at all

  AddCamera();
  me.transform().setPosition({30, -1, 0});
  other.transform().setPosition({30.5f, -1.5f, 0});
  Frames(1);
  EXPECT_EQ(Order(me), 0);  // outside the view
}

TEST_F(Motion, DestroyedFightersInTheRegistryAreSkipped) {
  AddCamera();
  Registry();
  ProbeActor& me = SpawnFighter({0, -1, 0});
  ProbeActor& gone = SpawnFighter({0.2f, -1.5f, 0});
  world().Destroy(gone.gameObject());
  Frames(1);  // still there in the frame of the request
  me.mSpriteRenderer->setSortingOrder(0);
  Frames(2);
  EXPECT_EQ(Registry().GetActorLsit().size(), 2u);
  EXPECT_EQ(Order(me), 0);
  EXPECT_FALSE(LogHas("fault"));
}

}  // namespace
