/*
 * Checks how a canvas turns shapes into pixels: edge coverage, the flipped view, blend modes,
 * horizontal wrapping, outlining and access outside the picture. Each test paints a small canvas
 * of its own and reads single pixels back, so no state passes between them. Expected values follow
 * from pixel centres lying at half coordinates.
 */
#include <gtest/gtest.h>

#include "Canvas.h"

namespace artgen {
namespace {

TEST(CanvasFill, AntiAliasesEdgesAndKeepsTheInsideSolid) {
  Canvas c(20, 20);
  c.fill(Shape::box({10, 10}, {5, 5}), Color{1, 0, 0, 1});
  EXPECT_FLOAT_EQ(c.pixel(10, 10).a, 1.0f);
  EXPECT_FLOAT_EQ(c.pixel(1, 1).a, 0.0f);
  // The box edge runs through pixel boundaries at x = 5 and 15: edge pixels are half covered
  // at most, never a hard step of the wrong side.
  EXPECT_NEAR(c.pixel(5, 10).a, 1.0f, 0.01f);
  EXPECT_NEAR(c.pixel(4, 10).a, 0.0f, 0.01f);
  Canvas d(20, 20);
  d.fill(Shape::box({10, 10}, {5.5f, 5.5f}), Color{1, 0, 0, 1});
  // The edge is at 10 - 5.5 = 4.5, through the middle of pixel 4, hence half coverage.
  EXPECT_NEAR(d.pixel(4, 10).a, 0.5f, 0.05f);
}

TEST(CanvasFill, YUpViewFlipsVertically) {
  Canvas c(10, 10);
  View v;
  v.origin = {0, 10};
  v.yUp = true;
  c.setView(v);
  c.fill(Shape::circle({2, 8}, 1.2f), Color{1, 1, 1, 1});
  // With the origin at row 10 and y pointing up, y = 8 lands at 10 - 8 = 2, so the disc covers
  // rows near the top.
  EXPECT_GT(c.pixel(2, 1).a, 0.5f);  // near the top of the picture
  EXPECT_FLOAT_EQ(c.pixel(2, 8).a, 0.0f);
}

TEST(CanvasBlend, EraseCutsByTheColoursAlpha) {
  Canvas c(8, 8);
  c.fill(Shape::box({4, 4}, {4, 4}), Color{0, 0, 1, 1});
  c.fill(Shape::box({4, 4}, {2, 2}), Color{0, 0, 0, 1}, 1.0f, Blend::Erase);
  EXPECT_FLOAT_EQ(c.pixel(4, 4).a, 0.0f);
  EXPECT_FLOAT_EQ(c.pixel(0, 0).a, 1.0f);
}

TEST(CanvasBlend, BehindOnlyFillsTransparentPixels) {
  Canvas c(8, 8);
  c.fill(Shape::box({2, 4}, {2, 4}), Color{1, 0, 0, 1});
  // The green box spans the whole canvas, yet the red left half must keep its colour.
  c.fill(Shape::box({4, 4}, {4, 4}), Color{0, 1, 0, 1}, 1.0f, Blend::Behind);
  EXPECT_FLOAT_EQ(c.pixel(1, 4).r, 1.0f);
  EXPECT_FLOAT_EQ(c.pixel(6, 4).g, 1.0f);
}

TEST(CanvasWrap, ShapesCrossingAnEdgeReappearOnTheOtherSide) {
  Canvas c(40, 10);
  c.setWrapX(true);
  c.fill(Shape::circle({39, 5}, 3), Color{1, 1, 1, 1});
  // The disc reaches x = 42, which wraps to 2; the centre of pixel 1 stands for 41.5, inside the
  // radius of 3.
  EXPECT_GT(c.pixel(1, 5).a, 0.9f);
  EXPECT_FLOAT_EQ(c.pixel(20, 5).a, 0.0f);
}

TEST(CanvasOutline, SurroundsTheSilhouetteWithoutCoveringIt) {
  Canvas c(20, 20);
  c.fill(Shape::circle({10, 10}, 4), Color{1, 1, 1, 1});
  c.outlineSilhouette(Color{0, 0, 0, 1}, 2.0f);
  EXPECT_FLOAT_EQ(c.pixel(10, 10).r, 1.0f);
  // The disc ends at y = 14 and the outline at 16, so row 15 is ink and row 19 stays clear.
  EXPECT_GT(c.pixel(10, 15).a, 0.9f);
  EXPECT_LT(c.pixel(10, 15).r, 0.1f);
  EXPECT_FLOAT_EQ(c.pixel(10, 19).a, 0.0f);
}

TEST(CanvasPixels, OutsideReadsTransparentAndWritesAreIgnored) {
  Canvas c(4, 4);
  c.setPixel(-1, 2, Color{1, 1, 1, 1});
  c.setPixel(4, 0, Color{1, 1, 1, 1});
  EXPECT_FLOAT_EQ(c.pixel(-1, 2).a, 0.0f);
  EXPECT_FLOAT_EQ(c.pixel(99, 99).a, 0.0f);
  c.fill(Shape::circle({500, 500}, 3), Color{1, 1, 1, 1});  // far off the canvas
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(c.pixel(x, y).a, 0.0f);
  }
}

}  // namespace
}  // namespace artgen
