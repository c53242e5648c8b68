/*
 * Checks the conversions between world points, screen points, normalised view points and a
 * rectangle's local points on an 854 x 480 screen. The tests place a camera or some elements,
 * convert a point and compare it with a position worked out by hand. Screen points have y running
 * up from the bottom, while view points and ViewRect have it running down from the top, so several
 * checks flip y. Conversions that cannot give a point must report failure.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiPath.h"

namespace {

using eng::RectTransformUtility;
using eng::Vec2;

class ConversionTest : public test::UiFixture {
 protected:
  eng::Camera& MakeCamera(eng::Vec3 at, float size) {
    auto& o = eng::GameObject::Create("Main Camera");
    o.setTag(eng::Camera::kMainTag);
    o.transform().setPosition(at);
    auto& camera = o.AddComponent<eng::Camera>();
    camera.setOrthographicSize(size);
    return camera;
  }
};

// The orthographic size is half the height seen, so 2.4 shows 4.8 units over 480 pixels, or 100
// pixels a unit. At 1.2 it is 200 pixels a unit, which takes the world point (1, -1) to (200,
// -200).
struct WorldCase {
  eng::Vec3 camera;
  float size;
  eng::Vec3 world;
  Vec2 canvasLocal;  // relative to the canvas centre, canvas pixels
};

TEST_F(ConversionTest, WorldPointsLandOnTheCanvasWhereTheCameraShowsThem) {
  const WorldCase cases[] = {
      {{0, 0, -10}, 2.4f, {0, 0, 0}, {0, 0}},
      {{0, 0, -10}, 2.4f, {1, 0.5f, 0}, {100, 50}},
      {{5, 1, -10}, 2.4f, {4, 1, 0}, {-100, 0}},
      {{0, 0, -10}, 1.2f, {1, -1, 0}, {200, -200}},  // zoomed in twice as close
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
    // Each case starts from an empty world, so the last case's camera is gone. SetUp then builds
    // the canvas again, and canvas() must be asked for after that.
    world().Clear();
    SetUp();
    auto& canvasRect = eng::RectTransform::Of(canvas().gameObject());
    eng::Camera& camera = MakeCamera(c.camera, c.size);
    Vec2 local;
    ASSERT_TRUE(
        RectTransformUtility::WorldToLocalPointInRectangle(&camera, c.world, canvasRect, local));
    EXPECT_NEAR(local.x, c.canvasLocal.x, 1e-3);
    EXPECT_NEAR(local.y, c.canvasLocal.y, 1e-3);
  }
}

TEST_F(ConversionTest, AFloatingBarPlacedByLocalPointSitsOverItsTarget) {
  eng::Camera& camera = MakeCamera({3, 0, -10}, 2.4f);
  // The bars' parent spans the screen, as the HUD's bar layer does.
  auto& layer = eng::RectTransform::Of(eng::GameObject::Create("BarManager", &root()));
  layer.Stretch();
  auto& bar = eng::RectTransform::Of(eng::GameObject::Create("enemyBar", &layer.transform()));
  bar.setSizeDelta({60, 8});
  eng::Vec3 enemyHead{4.5f, 1.2f, 0};
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::WorldToLocalPointInRectangle(&camera, enemyHead, layer, local));
  // The layer is the bar's parent, so a point local to the layer serves directly as the bar's
  // local position. The head is 1.5 right of and 1.2 above the camera, which puts it at screen
  // (577, 360).
  bar.transform().setLocalPosition({local.x, local.y, 0});
  Vec2 screen = camera.WorldToScreenPoint(enemyHead).xy();
  EXPECT_NEAR(bar.transform().position().x, screen.x, 1e-3);
  EXPECT_NEAR(bar.transform().position().y, screen.y, 1e-3);
  eng::ViewRect r = bar.GetWorldRect();
  EXPECT_NEAR(r.x + r.w / 2, screen.x, 1e-3);
  EXPECT_NEAR(r.y + r.h / 2, 480 - screen.y, 1e-3);
}

TEST_F(ConversionTest, PointerPointsAndCollapsedRectangles) {
  // The x is 0.25 * 854 = 213.5. The y is flipped: a quarter down from the top is 0.75 * 480 = 360
  // up from the bottom.
  Vec2 p = RectTransformUtility::NormalisedViewToScreenPoint({0.25f, 0.25f});
  EXPECT_NEAR(p.x, 213.5f, 1e-3);
  EXPECT_NEAR(p.y, 360, 1e-3);
  auto& page = eng::RectTransform::Of(Element("page", {427, 240}, {200, 200}));
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(page, {437, 250}, local));
  EXPECT_NEAR(local.x, 10, 1e-3);
  // At zero scale every local point falls on one spot, so no single local point answers to a
  // screen point.
  page.transform().setLocalScale({0, 0, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(page, {437, 250}, local));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(page, {427, 240}));
}

TEST_F(ConversionTest, AUiPathLandsAPointerOnTheCentreOfAShownElement) {
  auto& panel = Element("panel", {427, 240}, {400, 300});
  ImageAt("btn", {600, 100}, {80, 40}, &panel.transform());
  auto centre = eng::UiPath::Centre("Canvas/panel/btn");
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 600 / 854.0f, 1e-5);
  EXPECT_NEAR(centre->y, 1 - 100 / 480.0f, 1e-5);
  eng::Vec2 back = RectTransformUtility::NormalisedViewToScreenPoint(*centre);
  EXPECT_NEAR(back.x, 600, 1e-3);
  EXPECT_NEAR(back.y, 100, 1e-3);

  eng::GameObject::Create("plain", &panel.transform());  // a scene object, no rectangle
  ImageAt("shut", {100, 100}, {40, 40}, &panel.transform()).gameObject().SetActive(false);
  ImageAt("flat", {100, 100}, {40, 40}, &panel.transform()).transform().setLocalScale({0, 1, 1});
  for (const char* bad : {"Canvas/panel/nothing", "Canvas/panel/shut", "Canvas/panel/flat",
                          "Canvas/panel/plain", ""}) {
    // Declared inside the loop so that each path has to supply its own reason; text left by an
    // earlier path would hide a missing one.
    std::string why;
    EXPECT_FALSE(eng::UiPath::Centre(bad, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

}  // namespace
