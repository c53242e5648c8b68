/*
 * Builds interface pieces by stacking filled shapes on a canvas, each later and smaller fill
 * leaving only a rim of the one beneath. The buttons and boxes get their shading from ramp, so the
 * draw order and the shrinking sizes together decide how wide each border looks. The circle clip
 * works differently: it edits the alpha of pixels that are already painted, so it has to run after
 * the drawing it trims.
 */
#include "UiKit.h"

#include <algorithm>
#include <cmath>

namespace artgen {

const Color UiKit::kInk = Color::hex(0x1c1410);
const Color UiKit::kGold = Color::hex(0xe2b444);
const Color UiKit::kParchment = Color::hex(0xf0e0bc);
const Color UiKit::kLacquer = Color::hex(0xb8302a);

Inker::Style UiKit::style() {
  Inker::Style s;
  s.inkWidth = 2.5f;
  s.light = {-0.45f, -0.89f};
  s.shadowDepth = 6.0f;
  s.lightDepth = 3.0f;
  return s;
}

void UiKit::ramp(Canvas& c, const Shape& s, Color top, Color bottom) {
  const Rect b = s.bounds();
  const float y0 = b.min.y;
  // The floor of 1 keeps the division valid for a shape with no height.
  const float span = std::max(b.max.y - b.min.y, 1.0f);
  c.fill(s, [=](Vec2 p) { return mix(top, bottom, std::clamp((p.y - y0) / span, 0.0f, 1.0f)); });
}

void UiKit::roundButton(Inker& ink, Vec2 centre, float radius, Color face, bool goldRing) {
  Canvas& c = ink.canvas();
  c.fill(Shape::circle(centre + Vec2{0.0f, 3.0f}, radius + 1.5f), kInk.withAlpha(0.45f), 3.0f);
  c.fill(Shape::circle(centre, radius + 2.5f), kInk);
  if (goldRing) {
    ramp(c, Shape::circle(centre, radius), kGold.lighter(0.3f), kGold.darker(0.3f));
    c.fill(Shape::circle(centre, radius * 0.86f + 1.5f), kInk);
  }
  // With radius 50 the gold shows from 50 down to 44.5, then ink down to 43, where the face
  // begins.
  const float inner = goldRing ? radius * 0.86f : radius;
  ramp(c, Shape::circle(centre, inner), face.lighter(0.18f), face.darker(0.28f));
  const Shape gloss =
      Shape::ellipse(centre + Vec2{0.0f, -inner * 0.48f}, {inner * 0.62f, inner * 0.3f});
  c.fill(gloss, Color{1, 1, 1, 0.22f}, 3.0f);
}

void UiKit::box(Canvas& c, Vec2 centre, Vec2 half, float rounding, Color top, Color bottom,
                float border, Color borderColor) {
  const Shape outer = Shape::box(centre, half, 0.0f, rounding);
  c.fill(outer, borderColor);
  // Rounding shrinks with the border so the inner and outer corners share a centre; it stops at 0
  // when the border is wider.
  ramp(c, Shape::box(centre, half - Vec2{border, border}, 0.0f, std::max(0.0f, rounding - border)),
       top, bottom);
}

void UiKit::clipToCircle(Canvas& c, Vec2 centre, float radius) {
  c.mapPixels([&](int x, int y, Color col) {
    const float d = distance({x + 0.5f, y + 0.5f}, centre) - radius;
    // Alpha fades over one pixel: kept whole at d = -0.5, halved at 0, cleared from 0.5 outwards.
    col.a *= std::clamp(0.5f - d, 0.0f, 1.0f);
    return col;
  });
}

}  // namespace artgen
