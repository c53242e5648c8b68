/*
 * Steps bodies through the physics world and compares where they end up with hand-worked motion.
 * Positions travel both ways: a step writes the moved body back to its transform, and a transform
 * set by code, on the object or its parent, is taken up by the body by the next step. Box from the
 * fixture makes bodies with gravity scale 0, so a test that wants falling sets the scale
 * afterwards. Further tests cover inactive objects, finding a collider's body, layer filtering and
 * refused values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "PhysicsFixture.h"

namespace {

using eng::RigidbodyType2D;

class Bodies : public test::PhysicsFixture {
 protected:
  // The object must own a Rigidbody2D, since the pointer is dereferenced unchecked.
  eng::Rigidbody2D& Body(eng::GameObject& o) { return *o.GetComponent<eng::Rigidbody2D>(); }
};

TEST_F(Bodies, KnockBackArcRisesToItsPeakAndLandsOnTime) {
  // A fighter knocked up at 8 units/s under twice the world's gravity, drifting back at 1.
  auto& fighter = Box("fighter", {0, 0}, {1, 1}, true, RigidbodyType2D::Dynamic);
  auto& rb = Body(fighter);
  rb.setGravityScale(2);
  rb.setVelocity({-1, 8});
  // kGravity is negative, so the sign is turned to get a positive pull for the peak v * v / (2 g)
  // and the flight time 2 v / g.
  const float g = 2 * -eng::Physics2D::kGravity;
  float peak = 0;
  int steps = 0;
  // The cap ends the loop if the fighter never comes down. The first step moves it up, so y drops
  // below 0 only on the way back.
  while (steps < 200) {
    Steps(1);
    ++steps;
    float y = fighter.transform().position().y;
    peak = std::max(peak, y);
    if (y < 0) break;
  }
  // Box2D integrates velocity before position, which loses about v * dt / 2 at the top.
  EXPECT_NEAR(peak, 8 * 8 / (2 * g), 8 * kStep / 2 + 0.01f);
  // Landing is noticed only at the end of a step, hence a tolerance of one and a half steps.
  EXPECT_NEAR(steps * kStep, 2 * 8 / g, 1.5f * kStep);
  EXPECT_NEAR(fighter.transform().position().x, -steps * kStep, 1e-3f);
  EXPECT_NEAR(rb.velocity().y, 8 - g * steps * kStep, 1e-3f);
}

struct KindCase {
  const char* name;
  RigidbodyType2D kind;
  eng::Vec2 after10Steps;  // from (0, 0), set moving at (1, 0) under gravity scale 1
};

class BodyKinds : public Bodies, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BodyKinds, MoveByTheirKind) {
  auto& o = Box("o", {0, 0}, {1, 1}, false, GetParam().kind);
  Body(o).setGravityScale(1);
  Body(o).setVelocity({1, 0});
  Steps(10);
  eng::Vec3 p = o.transform().position();
  EXPECT_NEAR(p.x, GetParam().after10Steps.x, 1e-3f);
  // For the falling row n is 10, so n (n + 1) / 2 is 55 and the drop is 0.0004 * 55 = 0.022 times
  // kGravity.
  EXPECT_NEAR(p.y, GetParam().after10Steps.y, 1e-3f);
}

// Dynamic: y = g dt^2 n (n + 1) / 2 after n semi-implicit steps.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BodyKinds,
    ::testing::Values(KindCase{"dynamicFalls",
                               RigidbodyType2D::Dynamic,
                               {0.2f, eng::Physics2D::kGravity * 0.02f * 0.02f * 55}},
                      KindCase{"kinematicIgnoresGravity", RigidbodyType2D::Kinematic, {0.2f, 0}},
                      KindCase{"staticStays", RigidbodyType2D::Static, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, PositionsSetByCodeMoveTheBody) {
  auto& o = Box("o", {0, 0}, {1, 1}, false, RigidbodyType2D::Dynamic);
  auto& rb = Body(o);
  rb.setVelocity({1, 0});
  Steps(5);
  // Five steps of 0.02 have brought the body to x 0.1; the jump replaces that and the next step
  // adds 0.02 to 5, since the velocity survives the jump.
  o.transform().setPosition({5, -1, 3});
  Steps(1);
  EXPECT_NEAR(o.transform().position().x, 5.02f, 1e-4f);  // on from the new place
  EXPECT_NEAR(o.transform().position().y, -1, 1e-4f);
  EXPECT_EQ(o.transform().position().z, 3);  // depth is the transform's own
  EXPECT_NEAR(rb.position().x, 5.02f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-5f);
}

TEST_F(Bodies, MovingAParentMovesTheChildBody) {
  auto& holder = eng::GameObject::Create("holder");
  auto& o = Box("o", {0, 0}, {1, 1}, false, RigidbodyType2D::Kinematic);
  o.transform().SetParent(&holder.transform());
  Steps(1);
  // The child's local position stays unchanged, so its body has to follow the world position that
  // comes from the parent.
  holder.transform().setPosition({2, 0, 0});  // a tween on the holder
  Steps(1);
  EXPECT_NEAR(Body(o).position().x, 2, 1e-5f);
  EXPECT_NEAR(o.transform().position().x, 2, 1e-5f);
}

TEST_F(Bodies, MovePositionPutsTheBodyThereAtTheNextStep) {
  auto& o = Box("o", {0, 0}, {1, 1}, false, RigidbodyType2D::Kinematic);
  Body(o).MovePosition({3, 4});
  EXPECT_EQ(o.transform().position().x, 0);
  Steps(1);
  EXPECT_NEAR(o.transform().position().x, 3, 1e-5f);
  EXPECT_NEAR(o.transform().position().y, 4, 1e-5f);
}

TEST_F(Bodies, SettingsAreKeptWhileTheBodyIsOutOfTheWorld) {
  auto& o = Box("o", {0, 0}, {1, 1}, false, RigidbodyType2D::Dynamic);
  auto& rb = Body(o);
  o.SetActive(false);
  // Set while the object is inactive, these values must be kept by the component and take effect
  // on its return: 2 units/s for one step of 0.02 gives the 0.04 below.
  rb.setVelocity({2, 0});
  rb.setGravityScale(0);
  EXPECT_FALSE(rb.simulated());
  EXPECT_EQ(rb.velocity(), (eng::Vec2{2, 0}));
  o.SetActive(true);
  Steps(1);
  EXPECT_NEAR(o.transform().position().x, 0.04f, 1e-5f);
  EXPECT_NEAR(o.transform().position().y, 0, 1e-6f);
}

TEST_F(Bodies, CollidersFindTheNearestBodyUpTheirParentsAgainWhenItGoes) {
  auto& root = Box("root", {0, 0}, {1, 1}, false, RigidbodyType2D::Kinematic);
  auto& mid = Box("mid", {0, 0}, {1, 1}, false, RigidbodyType2D::Kinematic);
  mid.transform().SetParent(&root.transform());
  auto& leaf = eng::GameObject::Create("leaf", &mid.transform());
  auto& collider = leaf.AddComponent<eng::BoxCollider2D>();
  // The leaf has no body of its own, so the search goes up: mid first, then root once mid is
  // disabled, then none.
  EXPECT_EQ(collider.attachedRigidbody(), &Body(mid));
  Body(mid).SetEnabled(false);
  EXPECT_EQ(collider.attachedRigidbody(), &Body(root));
  Body(root).SetEnabled(false);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  // With no body up its parents it follows its own transform.
  root.transform().setPosition({4, 0, 0});
  // No step runs after the move, so the ray itself must see the new place: a box 1 wide centred on
  // x 4 has its right face at 4.5.
  auto hit = eng::Physics2D::Raycast({10, 0}, {-1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-4f);
}

class SolidLayers : public Bodies, public ::testing::WithParamInterface<bool> {};

TEST_P(SolidLayers, DynamicBoxLandsOnTheFloorOnlyWhenTheirLayersCollide) {
  bool collide = GetParam();
  auto& floor = Box("floor", {0, 0}, {10, 1});
  floor.setLayer(10);
  auto& crate = Box("crate", {0, 2}, {1, 1}, false, RigidbodyType2D::Dynamic);
  crate.setLayer(11);
  Body(crate).setGravityScale(1);
  // This setting outlives the objects, so the fixture's TearDown resets it for the next test.
  eng::Physics2D::SetLayerCollision(10, 11, collide);
  Steps(100);
  float y = crate.transform().position().y;
  if (collide) {
    EXPECT_NEAR(y, 1, 0.02f);  // resting on the floor's top at 0.5
  } else {
    // With nothing to stop it the crate falls for 100 steps, 2 seconds, far past the floor.
    EXPECT_LT(y, -5);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, SolidLayers, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "collide" : "ignore"; });

TEST_F(Bodies, BadValuesAreLoggedAndIgnored) {
  auto& o = Box("o", {0, 0}, {1, 1}, false, RigidbodyType2D::Dynamic);
  auto& rb = Body(o);
  rb.setGravityScale(0);
  rb.setVelocity({std::nanf(""), 0});
  rb.setGravityScale(std::numeric_limits<float>::infinity());
  rb.setMass(0);
  o.GetComponent<eng::BoxCollider2D>()->setSize({std::nanf(""), 1});
  o.transform().setPosition({std::nanf(""), 0, 0});
  // Stepping after the refused calls shows that the bad values did not reach the simulation; mass
  // and velocity keep their former values.
  Steps(2);
  EXPECT_TRUE(LogHas("non-finite velocity"));
  EXPECT_TRUE(LogHas("non-finite gravity scale"));
  EXPECT_TRUE(LogHas("it must be above 0"));
  EXPECT_EQ(rb.mass(), 1);
  EXPECT_TRUE(LogHas("box collider size must be finite"));
  EXPECT_TRUE(LogHas("non-finite position"));
  EXPECT_EQ(rb.velocity(), (eng::Vec2{0, 0}));
  o.transform().setPosition({1, 0, 0});
  Steps(1);
  EXPECT_NEAR(rb.position().x, 1, 1e-5f);
}

}  // namespace
