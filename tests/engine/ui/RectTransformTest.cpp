/*
 * Checks how anchors, pivot, size and transform together decide where a rectangle lands on the
 * screen. Most tests hang a child on a shared 200 x 100 panel and compare its world rectangle with
 * numbers worked out from the panel's edges. World rectangles are in view pixels with y down,
 * while anchors, pivots and offsets have y up. Changes to a parent must show in the child's
 * rectangle without a frame being run.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Vec2;
using eng::ViewRect;

class RectTransformTest : public test::UiFixture {
 protected:
  // A 200 x 100 panel centred on the screen: x 327 .. 527, screen y 190 .. 290.
  eng::RectTransform& Panel() {
    // Made on first use and then kept, so all the children in a test share one parent, and
    // resizing or scaling it through Panel() reaches them.
    if (!panel_) panel_ = &eng::RectTransform::Of(Element("panel", {427, 240}, {200, 100}));
    return *panel_;
  }
  eng::RectTransform& Child(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                            Vec2 anchored) {
    auto& o = eng::GameObject::Create("child", &Panel().transform());
    auto& rt = eng::RectTransform::Of(o);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.setPivot(pivot);
    rt.setSizeDelta(sizeDelta);
    rt.setAnchoredPosition(anchored);
    return rt;
  }

 private:
  eng::RectTransform* panel_ = nullptr;
};

void ExpectRect(const ViewRect& got, const ViewRect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.w, want.w, 1e-3);
  EXPECT_NEAR(got.h, want.h, 1e-3);
}

// The anchors mark out a part of the parent, and sizeDelta is added to its size: stretched over
// 200 x 100 with (-20, -10) gives 180 x 90. For the bottom-left case, 5 in from the panel's corner
// puts the left at 332 and the bottom at 285, so a height of 10 starts at 275.
struct PlacementCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  ViewRect expected;  // view pixels, origin top-left
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceRectsInTheParent) {
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0}, {417, 235, 20, 10}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {332, 275, 20, 10}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5}, {502, 195, 20, 10}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {0, 0},
       {337, 195, 180, 90}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 20}, {0, 0}, {327, 190, 200, 20}},
      {"top-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {20, 10}, {0, 0}, {427, 240, 20, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& rt = Child(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
    ExpectRect(rt.GetWorldRect(), c.expected);
    // The anchored position must read back as it was set, whatever the anchors and pivot.
    EXPECT_NEAR(rt.anchoredPosition().x, c.anchored.x, 1e-4);
    EXPECT_NEAR(rt.anchoredPosition().y, c.anchored.y, 1e-4);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
  auto& corner = Child({1, 1}, {1, 1}, {1, 1}, {20, 10}, {-5, -5});
  auto& stretched = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0});
  Panel().setSizeDelta({300, 100});  // now x 277 .. 577
  // The corner child keeps 5 from the new right edge: 577 - 5 - 20 = 552. The stretched one keeps
  // its margins and grows to 300 - 20 = 280.
  ExpectRect(corner.GetWorldRect(), {552, 195, 20, 10});
  ExpectRect(stretched.GetWorldRect(), {287, 195, 280, 90});
}

TEST_F(RectTransformTest, TransformScaleAndRotationShapeTheWorldRect) {
  auto& rt = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0});
  rt.transform().setLocalScale({2, 3, 1});
  ExpectRect(rt.GetWorldRect(), {407, 225, 40, 30});
  rt.transform().setLocalScale({1, 1, 1});
  rt.transform().setLocalEulerAngles({0, 0, 90});
  // A quarter turn about the centre swaps width and height. A point 9 above the centre is then
  // inside the half-length of 10, while one 9 to the side is outside the half-width of 5.
  ExpectRect(rt.GetWorldRect(), {422, 230, 10, 20});
  EXPECT_TRUE(rt.ContainsWorldPoint({427, 249}));
  EXPECT_FALSE(rt.ContainsWorldPoint({436, 240}));
}

TEST_F(RectTransformTest, ARectScaledToZeroContainsNothing) {
  auto& rt = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0});
  EXPECT_TRUE(rt.ContainsWorldPoint({427, 240}));
  // The parent is scaled, not the child, so the child must take the whole chain of scales into
  // account.
  Panel().transform().setLocalScale({0, 0, 0});
  EXPECT_FALSE(rt.ContainsWorldPoint({427, 240}));
  EXPECT_TRUE(rt.IsCollapsed());
}

TEST_F(RectTransformTest, StretchAndSetSizeWorkWithTheAnchors) {
  auto& rt = eng::RectTransform::Of(eng::GameObject::Create("s", &Panel().transform()));
  // The margins run left, bottom, right, top: the width is 200 - 10 - 30 = 160, and the top is at
  // 190 + 40 = 230.
  rt.Stretch(10, 20, 30, 40);
  ExpectRect(rt.GetWorldRect(), {337, 230, 160, 40});
  rt.SetSize({100, 50});
  EXPECT_NEAR(rt.rect().width, 100, 1e-4);
  EXPECT_NEAR(rt.rect().height, 50, 1e-4);
  // With the anchors still spanning the panel's 200, a width of 100 is stored as a sizeDelta of
  // -100.
  EXPECT_NEAR(rt.sizeDelta().x, -100, 1e-4);
}

TEST_F(RectTransformTest, ReparentingKeepsThePlaceOnScreen) {
  auto& rt = Child({0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5});
  ViewRect before = rt.GetWorldRect();
  auto& other = eng::RectTransform::Of(Element("other", {100, 100}, {50, 50}));
  other.transform().setLocalScale({1, 1, 1});
  // The new parent differs in place and size, so the child's local placement has to be worked out
  // afresh for it to stay put on screen.
  rt.transform().SetParent(&other.transform());
  ExpectRect(rt.GetWorldRect(), before);
}

TEST_F(RectTransformTest, TheRootCanvasSpansTheScreen) {
  auto& rt = eng::RectTransform::Of(canvas().gameObject());
  ExpectRect(rt.GetWorldRect(), {0, 0, 854, 480});
  auto& full = eng::RectTransform::Of(eng::GameObject::Create("full", &root()));
  // With no margins given, the element fills its parent, here the whole screen.
  full.Stretch();
  ExpectRect(full.GetWorldRect(), {0, 0, 854, 480});
}

}  // namespace
