/*
 * Checks the alpha that images are drawn with when one group sits inside another and a third image
 * stands outside both. The test builds the tree, sets the groups' alpha and has CollectGraphics go
 * over the canvas. It then reads DrawColor, and collects again after changing a group.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

class CanvasGroupTest : public test::WorldFixture {};

// Groups multiply down the tree; a graphic's own colour and tint stay as they were set.
TEST_F(CanvasGroupTest, GroupsFadeEverythingUnderThem) {
  eng::GameObject& canvas = eng::GameObject::Create("Canvas");
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& outer = eng::GameObject::Create("outer", &canvas.transform());
  eng::GameObject& inner = eng::GameObject::Create("inner", &outer.transform());
  eng::Image& top = outer.AddComponent<eng::Image>();
  eng::Image& deep = inner.AddComponent<eng::Image>();
  deep.SetColor({1, 1, 1, 0.5f});
  eng::GameObject& beside = eng::GameObject::Create("beside", &canvas.transform());
  eng::Image& free = beside.AddComponent<eng::Image>();

  outer.AddComponent<eng::CanvasGroup>().setAlpha(0.5f);
  inner.AddComponent<eng::CanvasGroup>().setAlpha(0.4f);
  std::vector<eng::Graphic*> drawn;
  eng::Canvas::CollectGraphics(canvas.transform(), drawn);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_FLOAT_EQ(top.DrawColor().a, 0.5f);
  // The outer group's 0.5, the inner group's 0.4 and the image's own 0.5 multiply to 0.1, while
  // GetColor still gives the 0.5 that was set.
  EXPECT_FLOAT_EQ(deep.DrawColor().a, 0.5f * 0.4f * 0.5f);
  EXPECT_FLOAT_EQ(deep.GetColor().a, 0.5f);
  EXPECT_FLOAT_EQ(free.DrawColor().a, 1);

  // An alpha of 3 counts as 1, so the image returns to full strength.
  outer.GetComponent<eng::CanvasGroup>()->setAlpha(3);  // clamped
  eng::Canvas::CollectGraphics(canvas.transform(), drawn);
  EXPECT_FLOAT_EQ(top.DrawColor().a, 1);
}

}  // namespace
