/*
 * Checks the orthographic camera's conversions between world units, view pixels and viewport
 * fractions, its visible edges, and which camera counts as the main one. The expected numbers rest
 * on a view of 854 x 480 pixels and on the size being half the view's height in world units, so
 * size 2.4 gives 480 / 4.8 = 100 pixels per unit. Conversions run from a table, with each point
 * taken in both directions.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

namespace test {
namespace {

class CameraTest : public WorldFixture {
 protected:
  eng::Camera& MakeCamera(const std::string& name, eng::Vec3 at, float size = 2.4f,
                          const std::string& tag = "Untagged") {
    auto& o = eng::GameObject::Create(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& c = o.AddComponent<eng::Camera>();
    c.setOrthographicSize(size);
    return c;
  }
};

// The tolerance is absolute and serves pixels and world units alike.
void ExpectNear(eng::Vec3 got, eng::Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

struct PointCase {
  const char* name;
  eng::Vec3 camera;
  float size;
  eng::Vec3 world;
  // z is the depth from the camera: a point at z 0 seen from z -10 gives 10, one at the camera's
  // own z gives 0.
  eng::Vec3 screen;  // view pixels from the bottom-left, y up
};

class CameraPointTest : public CameraTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(CameraPointTest, WorldAndScreenPointsConvertBothWays) {
  const PointCase& c = GetParam();
  eng::Camera& cam = MakeCamera("cam", c.camera, c.size);
  ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
  ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
  // x and y become fractions of the view while the depth stays as it is: (527, 340, 10) turns into
  // about (0.617, 0.708, 10).
  eng::Vec3 viewport{c.screen.x / 854, c.screen.y / 480, c.screen.z};
  ExpectNear(cam.WorldToViewportPoint(c.world), viewport);
  ExpectNear(cam.ViewportToWorldPoint(viewport), c.world);
}

// In ZoomedOut, size 4.8 gives 480 / 9.6 = 50 pixels per unit, so the point (2, -2) lies 100
// pixels right of and below the centre (427, 240), at (527, 140).
INSTANTIATE_TEST_SUITE_P(
    Points, CameraPointTest,
    ::testing::Values(
        PointCase{"CentreIsMidView", {0, 0, -10}, 2.4f, {0, 0, 0}, {427, 240, 10}},
        // 100 view pixels per world unit at size 2.4, y up from the bottom edge
        PointCase{"OneUnitRightAndUp", {0, 0, -10}, 2.4f, {1, 1, 0}, {527, 340, 10}},
        PointCase{"BottomLeftCorner", {0, 0, -10}, 2.4f, {-4.27f, -2.4f, 0}, {0, 0, 10}},
        PointCase{"FollowsTheCamera", {6.6f, 0.5f, -10}, 2.4f, {6.6f, 0.5f, 0}, {427, 240, 10}},
        // a zoomed-in camera (size 1.9) shows fewer units: 480 / 3.8 pixels per unit
        PointCase{"ZoomedIn", {0, 0, -10}, 1.9f, {1, 0, 0}, {427 + 480 / 3.8f, 240, 10}},
        PointCase{"ZoomedOut", {0, 0, -10}, 4.8f, {2, -2, -10}, {527, 140, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, OneMapSegmentFillsTheViewWidthAtSizeTwoPointFour) {
  eng::Camera& cam = MakeCamera("cam", {0, 0, -10});
  EXPECT_NEAR(cam.pixelsPerUnit(), 100, 1e-4f);
  EXPECT_NEAR(cam.rightEdgeX() - cam.leftEdgeX(), 8.54f, 1e-3f);
  EXPECT_NEAR(cam.topEdgeY() - cam.bottomEdgeY(), 4.8f, 1e-4f);
}

TEST_F(CameraTest, EdgesMoveWithPositionAndSize) {
  eng::Camera& cam = MakeCamera("cam", {17, 0, -10});
  EXPECT_NEAR(cam.leftEdgeX(), 17 - 4.27f, 1e-3f);
  EXPECT_NEAR(cam.rightEdgeX(), 17 + 4.27f, 1e-3f);
  // Half the size doubles the pixels per unit to 200, so half the width shrinks from 4.27 to 427 /
  // 200 = 2.135 units.
  cam.setOrthographicSize(1.2f);
  EXPECT_NEAR(cam.leftEdgeX(), 17 - 2.135f, 1e-3f);
  // The left edge is the world x of screen point (0, 0), whatever y is asked.
  EXPECT_NEAR(cam.ScreenToWorldPoint({0, 300, 0}).x, cam.leftEdgeX(), 1e-5f);
}

TEST_F(CameraTest, NonPositiveSizeKeepsConversionsFinite) {
  // A size of zero would make the pixels per unit a division by zero. The test asks for finite
  // results, not for particular values.
  eng::Camera& cam = MakeCamera("cam", {0, 0, -10}, 0);
  eng::Vec3 p = cam.ScreenToWorldPoint({854, 480, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  cam.setOrthographicSize(-3);
  p = cam.WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CameraTest, MainIsTheFirstTaggedEnabledCameraElseTheFirstEnabled) {
  EXPECT_EQ(eng::Camera::main(), nullptr);
  eng::Camera& plain = MakeCamera("plain", {});
  EXPECT_EQ(eng::Camera::main(), &plain);
  eng::Camera& tagged = MakeCamera("Main Camera", {}, 2.4f, eng::Camera::kMainTag);
  eng::Camera& second = MakeCamera("second", {}, 2.4f, eng::Camera::kMainTag);
  EXPECT_EQ(eng::Camera::main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(eng::Camera::main(), &second);
  // Deactivating the object takes a camera out of the choice just as disabling the component does.
  second.gameObject().SetActive(false);
  EXPECT_EQ(eng::Camera::main(), &plain);
  tagged.SetEnabled(true);
  EXPECT_EQ(eng::Camera::main(), &tagged);
  // The second tagged camera is still inactive here, so the untagged one is all that remains.
  world().Destroy(tagged.gameObject());
  Frames(1);
  EXPECT_EQ(eng::Camera::main(), &plain);
}

}  // namespace
}  // namespace test
