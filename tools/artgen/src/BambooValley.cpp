/*
 * Paints the bamboo stage from back to front on one canvas: sky and hills, two rows of stalks with
 * mist between them, then the road with its grass, stones and fallen leaves, and the paper texture
 * over it all. Each step covers what lies under it, so moving a call changes the depth of the
 * scene. Scatter comes from seeded noise read at fixed indices, with separate index offsets for
 * separate details, so a rerun gives the same picture.
 */
#include "BambooValley.h"

#include <cmath>

#include "Backdrop.h"
#include "Noise.h"

namespace artgen {

void BambooValley::stalk(Canvas& c, float x, float bottom, float top, float width, Color color,
                         float lean, int seed, bool leaves) {
  const Noise n(static_cast<std::uint32_t>(seed));
  const Vec2 base{x, bottom};
  const Vec2 tip{x + lean, top};
  const Color ink = color.shade(0.55f);
  // The ink capsule is one pixel wider on each side and goes first, so that it shows as an outline
  // round the body.
  c.fill(Shape::capsule(base, tip, width * 0.5f + 1.0f, width * 0.4f + 1.0f), ink);
  c.fill(Shape::capsule(base, tip, width * 0.5f, width * 0.4f), color);
  c.fill(Shape::capsule(base + Vec2{-width * 0.18f, 0.0f}, tip + Vec2{-width * 0.15f, 0.0f},
                        width * 0.12f),
         color.lighter(0.3f));
  const float span = bottom - top;
  // Joints sit roughly 3.2 widths apart. A stalk 296 pixels tall and 12 wide gives 7 + 1 = 8
  // sections, and the loop from 1 draws the seven joints between them, leaving both ends bare.
  // Width must be above zero, since it divides the span.
  const int nodes = static_cast<int>(span / (width * 3.2f)) + 1;
  for (int i = 1; i < nodes; ++i) {
    const float t = static_cast<float>(i) / nodes + (n.random(i) - 0.5f) * 0.03f;
    const Vec2 p = lerp(base, tip, t);
    c.fill(Shape::box(p, {width * 0.62f, 1.1f}, 0.0f, 0.8f), ink);
    if (leaves && n.random(i + 40) > 0.62f) {
      // A twig with a few drooping, pointed leaves.
      const float side = n.random(i + 80) > 0.5f ? 1.0f : -1.0f;
      const Vec2 twigEnd = p + Vec2{side * width * 2.2f, -width * 1.2f};
      c.fill(Shape::capsule(p, twigEnd, 0.9f), ink);
      for (int k = 0; k < 3; ++k) {
        // Each leaf hangs about 22 degrees steeper than the one before, starting from 25 to 35.
        // With y growing downwards, the positive sine points it at the ground.
        const float droop = 25.0f + 22.0f * k + 10.0f * n.random(i * 7 + k);
        const Vec2 d = Vec2{side * std::cos(toRadians(droop)), std::sin(toRadians(droop))};
        const float len = width * (3.6f + 1.4f * n.random(i * 5 + k));
        const Vec2 root = lerp(p, twigEnd, 0.4f + 0.3f * k);
        const Vec2 across = d.perp() * (width * 0.34f);
        // A slim leaf, widest a third of the way out, tapering to a long point.
        const Shape leaf = Shape::polygon(
            {root, root + d * (len * 0.15f) + across * 0.8f, root + d * (len * 0.35f) + across,
             root + d * (len * 0.7f) + across * 0.5f, root + d * len,
             root + d * (len * 0.7f) - across * 0.45f, root + d * (len * 0.35f) - across * 0.9f,
             root + d * (len * 0.15f) - across * 0.7f});
        c.fill(leaf.grown(0.7f), ink);
        c.fill(leaf, color.darker(0.06f * k));
      }
    }
  }
}

Canvas BambooValley::draw() {
  Canvas c = Backdrop::blank();
  const float w = static_cast<float>(Backdrop::kWidth);
  const float horizon = Backdrop::kHorizon;
  Backdrop::sky(c, Color::hex(0xf5ebcf), Color::hex(0xe8d6a8));
  Backdrop::sun(c, {620.0f, 92.0f}, 38.0f, Color::hex(0xf0c070));
  Backdrop::ridge(c, 215.0f, 120.0f, 2, Color::hex(0xa8b4a2), Color::hex(0xe2dcc0), 11, 0.18f);
  Backdrop::mist(c, 200.0f, 26.0f, Color::hex(0xf0e6c8, 0.8f));
  Backdrop::ridge(c, 250.0f, 70.0f, 3, Color::hex(0x7a9a78), Color::hex(0xcfd2ac), 12, 0.3f);
  Backdrop::mist(c, 244.0f, 20.0f, Color::hex(0xeee4c4, 0.7f));

  // The grove: pale stalks far back, darker ones nearer.
  const Noise n(31);
  constexpr int kFar = 18;
  for (int i = 0; i < kFar; ++i) {
    // Each stalk gets a slot about 47 pixels wide and shifts by at most 0.6 of it, so neighbours
    // stay at least 19 pixels apart at the foot.
    const float x = (static_cast<float>(i) + n.random(i) * 0.6f) * w / kFar;
    stalk(c, x, horizon + 4.0f, -10.0f, 6.0f + 2.0f * n.random(i + 3), Color::hex(0x9fb890),
          (n.random(i + 7) - 0.5f) * 20.0f, i, true);
  }
  // Laid between the two rows, so it pales the far stalks and leaves the near ones at full
  // strength.
  Backdrop::mist(c, 236.0f, 40.0f, Color::hex(0xeee6c6, 0.55f));
  constexpr int kNear = 7;
  for (int i = 0; i < kNear; ++i) {
    const float x = (static_cast<float>(i) + 0.2f + n.random(i + 50) * 0.6f) * w / kNear;
    // The feet reach eight rows below the horizon, where the road band drawn later hides their
    // rounded ends. Seeds start at 100 to keep these stalks from repeating the joints and leaves
    // of the far row.
    stalk(c, x, horizon + 8.0f, -20.0f, 11.0f + 4.0f * n.random(i + 60), Color::hex(0x5e8e4e),
          (n.random(i + 70) - 0.5f) * 30.0f, i + 100, true);
  }

  // The road.
  Backdrop::band(c, horizon, 480.0f, Color::hex(0xd6bc8e), Color::hex(0xb8966a));
  // This verge overlaps the road's top edge by 14 rows; the blades below are rooted two rows above
  // its lower end.
  Backdrop::band(c, horizon - 6.0f, horizon + 14.0f, Color::hex(0x6e9a52), Color::hex(0x88a860));
  for (int i = 0; i < 90; ++i) {
    const float x = w * static_cast<float>(i) / 90.0f + n.random(i + 200) * 6.0f;
    const float h = 8.0f + 10.0f * n.random(i + 300);
    const float y = horizon + 12.0f;
    c.fill(Shape::polygon({{x - 3.0f, y}, {x + (n.random(i) - 0.5f) * 8.0f, y - h}, {x + 3.0f, y}}),
           Color::hex(0x4e7a3e));
  }
  // Both ends share one colour and only the alpha falls, so the shadow under the verge fades out
  // without a shift in hue.
  Backdrop::band(c, horizon + 12.0f, horizon + 40.0f, Color::hex(0x6a5030, 0.35f),
                 Color::hex(0x6a5030, 0.0f));
  Backdrop::groundLine(c, horizon + 14.0f, 2.0f, Color::hex(0x4a3a28, 0.6f), 3);
  Backdrop::groundLine(c, 330.0f, 2.5f, Color::hex(0x8a6a48, 0.5f), 4, 3.0f);
  Backdrop::groundLine(c, 395.0f, 3.0f, Color::hex(0x8a6a48, 0.45f), 5, 3.0f);
  for (int i = 0; i < 40; ++i) {
    const Vec2 p{w * n.random(i + 400), horizon + 30.0f + 190.0f * n.random(i + 500)};
    // Stones grow towards the viewer: the largest possible radius is 2.6 at 30 pixels below the
    // horizon and 6.4 at 220.
    const float r = 2.0f + 4.0f * n.random(i + 600) * (p.y - horizon) / 200.0f;
    c.fill(Shape::ellipse(p, {r * 1.4f, r * 0.8f}), Color::hex(0x8c7250, 0.7f));
    c.fill(Shape::ellipse(p + Vec2{-r * 0.3f, -r * 0.25f}, {r * 0.7f, r * 0.35f}),
           Color::hex(0xe8d4b0, 0.7f));
  }
  // Fallen leaves on the road.
  for (int i = 0; i < 26; ++i) {
    const Vec2 p{w * n.random(i + 900), horizon + 40.0f + 180.0f * n.random(i + 950)};
    const float a = 360.0f * n.random(i + 990);
    const Vec2 d = Vec2::fromAngle(a);
    const float len = 10.0f + 8.0f * n.random(i + 1000);
    const Shape leaf = Shape::polygon({p, p + d * (len * 0.4f) + d.perp() * 2.6f, p + d * len,
                                       p + d * (len * 0.4f) - d.perp() * 2.6f});
    c.fill(leaf, (i % 3 == 0 ? Color::hex(0xb89a50) : Color::hex(0x7a9a58)).withAlpha(0.85f));
  }
  // Grass tufts along the front edge.
  for (int i = 0; i < 30; ++i) {
    const float x = w * static_cast<float>(i) / 30.0f + n.random(i + 700) * 20.0f;
    for (int k = -2; k <= 2; ++k) {
      // i * 5 + k is different for every blade, as k spans five values, so no two share a height
      // draw.
      const float h = 16.0f + 10.0f * n.random(i * 5 + k + 800);
      // The feet are at row 482, just past the 480-row picture, so no gap shows under the grass.
      // Tips spread by 7 per step against 4 at the foot, which leans the outer blades 6 pixels
      // outwards.
      c.fill(Shape::polygon({{x + k * 4.0f - 3.0f, 482.0f},
                             {x + k * 7.0f, 482.0f - h},
                             {x + k * 4.0f + 3.0f, 482.0f}}),
             Color::hex(0x3e6a34));
    }
  }
  // Has to come after the last shape, or whatever followed would lack the grain.
  Backdrop::paper(c, 0.06f, 90);
  return c;
}

}  // namespace artgen
