/*
 * Casts rays into a fixed row of boxes and checks which collider is reported, at what distance,
 * point and normal. SetUp builds the row along y = 0, and a table of rays runs against it with
 * layer masks given by name. The remaining tests move, scale, turn or disable shapes before
 * casting again, or pass bad arguments and expect a miss.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"

namespace {

constexpr int kCasks = 8;
constexpr int kProps = 9;

class Raycasts : public test::PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // The masks in the table look layers up by these names.
    eng::Layers::Define(kCasks, "Casks");
    eng::Layers::Define(kProps, "Props");
    // A cask 1 x 1 at (2, 0), a trigger prop 1 x 1 at (5, 0), a cask at (8, 0).
    Box("cask", {2, 0}).setLayer(kCasks);
    // Along y = 0 the three boxes span x 1.5 to 2.5, 4.5 to 5.5 and 7.5 to 8.5, which gives the
    // distances in the table.
    Box("prop", {5, 0}, {1, 1}, true).setLayer(kProps);
    Box("far cask", {8, 0}).setLayer(kCasks);
  }
};

struct RayCase {
  const char* name;
  eng::Vec2 origin;
  eng::Vec2 direction;
  float distance;
  const char* mask;  // a layer name, or "" for every layer
  const char* hit;   // the object hit, or "" for none
  // It is 0 when the ray starts inside the collider, and is not read when no hit is expected.
  float hitDistance;
};

class RaycastCases : public Raycasts, public ::testing::WithParamInterface<RayCase> {};

// From x 3.5 the far cask's near face is 4 away, and from 20 its other face is 11.5 away. Distance
// is in world units whatever the direction's length: (0, 10) from y -3 meets the cask's lower face
// at -0.5 after 2.5.
TEST_P(RaycastCases, FirstColliderAlongTheRayOnTheMask) {
  const RayCase& c = GetParam();
  unsigned mask =
      std::string(c.mask).empty() ? eng::Physics2D::kAllLayers : eng::Layers::Mask({c.mask});
  auto hit = eng::Physics2D::Raycast(c.origin, c.direction, c.distance, mask);
  if (std::string(c.hit).empty()) {
    // The message is built only when the check fails, that is when there is a hit, so an empty
    // result is not dereferenced.
    EXPECT_FALSE(hit) << hit->collider->gameObject().name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
  EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
  EXPECT_NEAR(hit->point.x, c.origin.x + c.direction.Normalized().x * c.hitDistance, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCases,
    ::testing::Values(
        RayCase{"crossesMaskedCask", {0, 0}, {1, 0}, 5, "Casks", "cask", 1.5f},
        RayCase{"otherLayerOnly", {0, 0}, {1, 0}, 5, "Props", "prop", 4.5f},
        RayCase{"maskOfNothingThere", {0, 0.9f}, {1, 0}, 20, "Casks", "", 0},
        RayCase{"tooShort", {0, 0}, {1, 0}, 1.4f, "Casks", "", 0},
        RayCase{"triggersAreHit", {3.5f, 0}, {1, 0}, 5, "", "prop", 1.0f},
        RayCase{"solidBeforeTrigger", {0, 0}, {1, 0}, 10, "", "cask", 1.5f},
        RayCase{"passesOverOtherLayers", {3.5f, 0}, {1, 0}, 10, "Casks", "far cask", 4.0f},
        RayCase{
            "endlessRay", {20, 0}, {-1, 0}, eng::Physics2D::kInfinity, "Casks", "far cask", 11.5f},
        RayCase{"unnormalisedDirection", {2, -3}, {0, 10}, 5, "Casks", "cask", 2.5f},
        RayCase{"startsInside", {2.1f, 0.1f}, {0, -1}, 0.3f, "Casks", "cask", 0},
        RayCase{"startsInsideOffMask", {2.1f, 0.1f}, {0, -1}, 0.3f, "Props", "", 0},
        RayCase{"startsInsideTrigger", {5.1f, 0.1f}, {0, -1}, 0.3f, "Props", "prop", 0},
        RayCase{"pointsAway", {0, 0}, {-1, 0}, 50, "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Raycasts, HitGivesPointAndSurfaceNormal) {
  auto hit = eng::Physics2D::Raycast({2, 3}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, 0, 1e-5f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-5f);
  // A ray that starts inside crosses no surface on its way in, so its own direction reversed
  // stands in for the normal.
  auto inside = eng::Physics2D::Raycast({2, 0}, {1, 0}, 1);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->normal, (eng::Vec2{-1, 0}));  // against the ray
}

TEST_F(Raycasts, RaysSeeCollidersMovedByCodeAndIgnoreSwitchedOffOnes) {
  auto* cask = eng::GameObject::Find("cask");
  cask->transform().setPosition({3, 0, 0});
  Steps(1);
  auto hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 5, eng::Layers::Mask({"Casks"}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);

  // No step follows, so disabling must take the collider out of ray queries at once. The prop's
  // face at 4.5 is within reach but off the mask.
  cask->GetComponent<eng::Collider2D>()->SetEnabled(false);
  hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 5, eng::Layers::Mask({"Casks"}));
  EXPECT_FALSE(hit);
}

TEST_F(Raycasts, ScaledAndTurnedObjectsCarryTheirShapes) {
  auto* cask = eng::GameObject::Find("cask");
  // Doubled in width, the cask spans x 1 to 3, so its near face is 1 away.
  cask->transform().setLocalScale({2, 1, 1});
  auto hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, 5);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.0f, 1e-4f);

  auto& wheel = eng::GameObject::Create("wheel");
  wheel.transform().setPosition({0, 5, 0});
  wheel.transform().setLocalScale({-3, 2, 1});  // mirrored; the circle takes the larger factor
  // The offset of 1 is scaled by -3, putting the centre at x -3; the radius of 0.5 grows by 3, not
  // 2, to 1.5, so the left edge is at -4.5.
  wheel.AddComponent<eng::CircleCollider2D>().setOffset({1, 0});
  hit = eng::Physics2D::Raycast({-10, 5}, {1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "wheel");
  EXPECT_NEAR(hit->point.x, -3 - 1.5f, 1e-3f);

  auto& bar = Box("bar", {0, -5}, {4, 0.2f});
  bar.transform().setEulerAngles({0, 0, 90});  // now standing upright
  // Upright, the bar spans y -7 to -3; lying flat its top would be at -4.9.
  hit = eng::Physics2D::Raycast({0, -2}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, -3, 1e-3f);
}

TEST_F(Raycasts, BadRaysAreLoggedAndMissEverything) {
  EXPECT_FALSE(eng::Physics2D::Raycast({std::nanf(""), 0}, {1, 0}, 5));
  EXPECT_TRUE(LogHas("non-finite"));
  // With a good distance and mask this ray would hit the cask at 1.5, so the misses come from the
  // negative distance here and, below, from an unknown layer name, whose mask must match nothing
  // rather than everything.
  EXPECT_FALSE(eng::Physics2D::Raycast({0, 0}, {1, 0}, -1));
  EXPECT_FALSE(eng::Physics2D::Raycast({0, 0}, {1, 0}, 5, eng::Layers::Mask({"NoSuchLayer"})));
}

}  // namespace
