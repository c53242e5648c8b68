/*
 * Draws each item frame on a canvas of its own, back to front, and hands it to the sprite output
 * under a name built from a frame number or potion id. Casks and bombs stand on a foot line with y
 * pointing up, and their saved pivot repeats the canvas margin, so the two must change together.
 * Coins and potions use plain canvas coordinates with y pointing down, which is why the ink style
 * is asked for with the matching direction. Within a picture the order of the fills matters,
 * because later ones cover earlier ones.
 */
#include "ItemArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "EffectShapes.h"
#include "Inker.h"
#include "Noise.h"

namespace artgen {

namespace {

const Color kInk = Color::hex(0x1c1410);
const Color kStave = Color::hex(0xa8703e);
const Color kHoop = Color::hex(0x5a5e66);
const Color kGold = Color::hex(0xe8b838);

// The light comes from the upper left in both coordinate systems. Only the sign of y changes, so
// passing the wrong flag would light an item from below.
Inker::Style itemInk(bool yUp) {
  Inker::Style s;
  s.inkWidth = 2.0f;
  s.light = yUp ? Vec2{-0.45f, 0.89f} : Vec2{-0.45f, -0.89f};
  s.shadowDepth = 5.0f;
  s.lightDepth = 2.5f;
  return s;
}

// Puts the origin at the middle of the foot line, margin pixels above the bottom edge. A 112 by
// 112 canvas with margin 6 has it at (56, 106), and drawing at y = 0 stands on that line.
Canvas footCanvas(int w, int h, float margin) {
  Canvas c(w, h);
  View v;
  v.origin = {w * 0.5f, static_cast<float>(h) - margin};
  v.yUp = true;
  c.setView(v);
  return c;
}

// One stave of the cask as a curved strip between two angles across the belly.
Shape stave(float x0, float x1, float height, float bulge) {
  std::vector<Vec2> pts;
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float b = std::sin(t * kPi) * bulge;
    // An outer edge bows out by the full bulge, an inner one draws in by a fifth of it. With bulge
    // 6 at half height, the stave from -30 to -18 becomes -36 to -19.2 while its neighbour starts
    // at -24, so the overlap leaves no gap in the belly.
    pts.push_back({x0 - b * (x0 < 0 ? 1.0f : -0.2f), height * t});
  }
  // Goes back down the right edge, so that the points form one closed loop.
  for (int i = kSteps; i >= 0; --i) {
    const float t = static_cast<float>(i) / kSteps;
    const float b = std::sin(t * kPi) * bulge;
    pts.push_back({x1 + b * (x1 > 0 ? 1.0f : -0.2f), height * t});
  }
  return Shape::polygon(pts, 0.5f);
}

// The origin must be at the foot of the cask. A crack of 0 leaves it whole, and larger values up
// to 1 lengthen both cracks.
void drawCask(Inker& ink, float crack) {
  const float h = 70.0f;
  Shape body;
  for (int k = 0; k < 5; ++k) {
    const float x0 = -30.0f + 12.0f * k;
    body = body | stave(x0, x0 + 12.0f, h, 6.0f);
  }
  // The five staves are joined before inking, so the cask gets a single outline. The seams between
  // them are then drawn as thin lines on top.
  ink.part(body, Material::of(kStave), 2.0f);
  for (int k = 1; k < 5; ++k)
    ink.line({-30.0f + 12.0f * k, 2.0f}, {-30.0f + 12.0f * k, h - 2.0f}, 1.0f, 1.0f);
  for (float y : {12.0f, h - 12.0f}) {
    // The box is wider than the cask on purpose. Cutting it with the slightly grown body makes the
    // hoop follow the belly and stand out by one unit.
    ink.part(Shape::box({0.0f, y}, {38.0f, 3.5f}) & body.grown(1.0f), Material::of(kHoop), 0.5f);
  }
  ink.part(Shape::ellipse({0.0f, h}, {30.0f, 6.0f}), Material::of(kStave.darker(0.25f)), 0.5f);
  // A painted seal marks casks that hold something.
  ink.part(Shape::circle({0.0f, h * 0.5f}, 9.0f), Material::of(Color::hex(0xc8382a)), 0.5f);
  ink.line({-4.0f, h * 0.5f + 4.0f}, {4.0f, h * 0.5f - 4.0f}, 1.6f, 1.6f);
  if (crack > 0.0f) {
    const Noise n(5);
    // The first crack runs down from the lid and the second up from near the foot. At crack 1 they
    // end at heights 14 and 50.
    const std::vector<Vec2> path =
        EffectShapes::bolt({-10.0f, h}, {6.0f, h * (1.0f - 0.8f * crack)}, 4, 6.0f, n, 1);
    ink.ink(Shape::stroke(path, {2.0f, 1.6f, 1.2f, 1.0f, 0.6f}));
    const std::vector<Vec2> path2 =
        EffectShapes::bolt({24.0f, 10.0f}, {10.0f, 10.0f + 40.0f * crack}, 3, 5.0f, n, 2);
    ink.ink(Shape::stroke(path2, {1.8f, 1.4f, 1.0f, 0.6f}));
  }
}

}  // namespace

void ItemArt::writeAll(SpriteOutput& out) {
  casks(out);
  bombs(out);
  coins(out);
  potions(out);
}

void ItemArt::casks(SpriteOutput& out) {
  constexpr int kSize = 112;
  constexpr float kMargin = 6.0f;
  const Vec2 pivot{0.5f, kMargin / kSize};
  for (int frame = 0; frame < 2; ++frame) {
    Canvas c = footCanvas(kSize, kSize, kMargin);
    Inker ink(c, itemInk(true));
    if (frame == 1) {
      // Struck: the cask jolts and tilts.
      View v = c.view();
      // Only the view moves, 3 pixels to the right, and the saved pivot stays the same, so the
      // cask jumps against its anchor when this frame follows frame 0.
      v.origin = v.origin + Vec2{3.0f, 0.0f};
      c.setView(v);
    }
    drawCask(ink, frame == 0 ? 0.0f : 1.0f);
    out.save("Sprites/Items/cask_" + std::to_string(frame), c, pivot);
  }
  // Bursting apart, then the staves lying scattered.
  const Noise n(9);
  for (int frame = 2; frame < 4; ++frame) {
    Canvas c = footCanvas(kSize, kSize, kMargin);
    Inker ink(c, itemInk(true));
    const float t = frame == 2 ? 0.4f : 1.0f;
    for (int k = 0; k < 5; ++k) {
      const float x0 = -30.0f + 12.0f * k;
      // Runs from -0.8 for the leftmost stave to 0.8 for the rightmost, with 0 in the middle, so
      // outer staves fly and turn further. In frame 2 the outermost ones turn by 22.4 degrees and
      // shift by about 8.3 units.
      const float dir = (x0 + 6.0f) / 30.0f;
      const float angle = dir * 70.0f * t;
      const Vec2 shift{dir * 26.0f * t, frame == 2 ? 8.0f : -20.0f * std::fabs(dir)};
      // Centred on the origin, so that the stave turns about its own middle.
      Shape piece = stave(-6.0f, 6.0f, 64.0f, 3.0f).moved({0.0f, -32.0f});
      const float a = -angle;
      // Turning the sample point one way turns the shape the other way. The bounds are those of
      // the upright stave, about 9 by 32 from its middle, so they are grown by 40 to hold it at
      // any angle.
      Shape turned([piece, a](Vec2 p) { return piece.distance(p.rotated(-a)); },
                   piece.bounds().grown(40.0f));
      // Fallen staves pile up under the cask instead of sliding out of the picture.
      const Vec2 at = frame == 2 ? Vec2{x0 + 6.0f + shift.x, 40.0f + shift.y}
                                 : Vec2{(x0 + 6.0f) * 0.5f, 9.0f + 3.0f * n.random(k)};
      // Staves turned by 84 and -86 degrees lie 10 degrees apart, which looks scattered. Their
      // centres stay between -12 and 12 and they reach 32 to each side, so the ends stop near 44,
      // inside the 56 pixels to the canvas edge.
      if (frame == 3) {
        // Fallen flat.
        Shape flat([piece, k](Vec2 p) { return piece.distance(p.rotated(k % 2 ? 84.0f : -86.0f)); },
                   piece.bounds().grown(40.0f));
        ink.part(flat.moved(at), Material::of(kStave), 0.8f);
      } else {
        ink.part(turned.moved(at), Material::of(kStave), 0.8f);
      }
    }
    if (frame == 2) {
      // The flash goes over the staves but under the splinters drawn next.
      c.fill(
          EffectShapes::burst({0.0f, 40.0f}, 9, 46.0f, 8.0f, 0.0f, n, 0.35f, kSize * 0.5f - 4.0f),
          Color::hex(0xfff0c0, 0.8f));
    }
    for (int k = 0; k < 6; ++k) {
      // The noise is looked up by index. Offsets 20 and 30 keep the two coordinates apart from
      // each other and from the indexes 0 to 4 used for the staves.
      const Vec2 p{(n.random(k + 20) - 0.5f) * 80.0f,
                   frame == 2 ? 30.0f + 40.0f * n.random(k + 30) : 2.0f};
      ink.part(Shape::box(p, {3.0f, 2.0f}, 40.0f * k, 0.5f), Material::of(kStave.darker(0.2f)),
               0.3f);
    }
    out.save("Sprites/Items/cask_" + std::to_string(frame), c, pivot);
  }
}

void ItemArt::bombs(SpriteOutput& out) {
  constexpr int kSize = 80;
  constexpr float kMargin = 4.0f;
  for (int frame = 0; frame < 2; ++frame) {
    Canvas c = footCanvas(kSize, kSize, kMargin);
    Inker ink(c, itemInk(true));
    const Vec2 centre{0.0f, 24.0f};
    ink.part(Shape::circle(centre, 22.0f),
             Material{Color::hex(0x2e2c34), Color::hex(0x18161c), Color::hex(0x6a6a7a)}, 2.0f);
    ink.part(Shape::box(centre + Vec2{8.0f, 20.0f}, {7.0f, 5.0f}, -30.0f, 1.0f),
             Material::of(kHoop), 0.5f);
    ink.flat(Shape::circle(centre + Vec2{-8.0f, 8.0f}, 4.0f), Color{1, 1, 1, 0.7f});
    const Shape fuse = Shape::stroke(
        {centre + Vec2{11.0f, 25.0f}, centre + Vec2{15.0f, 31.0f}, centre + Vec2{20.0f, 33.0f}},
        {1.8f});
    ink.part(fuse, Material::of(Color::hex(0xd8c090)), 0.2f);
    const Vec2 spark = centre + Vec2{21.0f, 34.0f};
    // The size of the spark is all that differs between the two frames. At 9, its glow reaches 58
    // + 10.8 = 68.8, and even with the whole feather of 7.2 it ends at 76, the height available
    // above the foot line.
    const float r = frame == 0 ? 9.0f : 6.0f;
    c.fill(Shape::circle(spark, r * 1.2f), Color::hex(0xffa030, 0.5f), r * 0.8f);
    c.fill(EffectShapes::twinkle(spark, r, r * 0.3f), Color::hex(0xffe070));
    c.fill(Shape::circle(spark, r * 0.35f), Color::hex(0xffffff));
    out.save("Sprites/Items/bomb_" + std::to_string(frame), c, Vec2{0.5f, kMargin / kSize});
  }
}

void ItemArt::coins(SpriteOutput& out) {
  constexpr int kSize = 48;
  for (int frame = 0; frame < 6; ++frame) {
    Canvas c(kSize, kSize);
    Inker ink(c, itemInk(false));
    const Vec2 m{24.0f, 24.0f};
    // Steps of 30 degrees cover half a turn. The coin looks the same from both sides, so frame 5
    // leads back into frame 0. The half widths are 18, 15.6, 9, 3.5, 9 and 15.6, where 3.5 is the
    // minimum that keeps the edge-on coin visible.
    const float turn = std::cos(toRadians(30.0f * frame));
    const float w = std::max(std::fabs(turn) * 18.0f, 3.5f);
    // The rim seen edge-on gives the coin its thickness.
    ink.part(Shape::ellipse(m + Vec2{turn >= 0 ? 2.0f : -2.0f, 0.0f}, {w, 18.0f}),
             Material::of(kGold.darker(0.3f)), 0.3f);
    const Shape face = Shape::ellipse(m, {w, 18.0f});
    ink.part(face, Material::of(kGold, 0.3f, 0.5f), 0.8f);
    // Leaves the ring and the hole out of the edge-on frame, the only one this narrow.
    if (w > 6.0f) {
      const Shape hole = Shape::box(m, {w * 0.28f, 5.0f}, 0.0f, 0.5f);
      c.fill(Shape::ellipse(m, {w * 0.7f, 12.5f}).outline(1.0f), kGold.darker(0.35f));
      c.fill(hole.grown(1.5f), kInk);
      // Erasing comes last, since it must cut through rim, face and ink alike. The 1.5 units of
      // ink around it remain as a border.
      c.fill(hole, Color{0, 0, 0, 1}, 1.0f, Blend::Erase);
    }
    out.save("Sprites/Items/coin_" + std::to_string(frame), c);
  }
}

void ItemArt::potions(SpriteOutput& out) {
  struct Potion {
    int id;
    Color liquid;
    float size;  // 0 small, 1 standard, 2 great (gold trimmed gourd)
  };
  const Potion kinds[] = {{3001, Color::hex(0xe04a3a), 0.0f}, {3002, Color::hex(0xd02a3a), 1.0f},
                          {3003, Color::hex(0x3a8ae0), 0.0f}, {3004, Color::hex(0x2a64d0), 1.0f},
                          {3005, Color::hex(0xe0302a), 2.0f}, {3006, Color::hex(0x2a5ae8), 2.0f}};
  for (const Potion& p : kinds) {
    Canvas c(64, 64);
    Inker ink(c, itemInk(false));
    const bool great = p.size >= 2.0f;
    // Gives scales of 0.95, 1.06 and 1.17 for the three sizes.
    const float s = 0.95f + 0.11f * p.size;
    // The tall gourds sit a little lower so their stopper clears the top edge.
    const Vec2 belly{32.0f, great ? 41.5f : 41.0f - p.size};
    Shape glass = Shape::circle(belly, 15.0f * s);
    if (great)
      glass = glass.blended(Shape::circle(belly + Vec2{0.0f, -17.0f * s}, 9.0f * s), 3.0f);
    else
      glass = glass | Shape::box(belly + Vec2{0.0f, -15.0f * s}, {5.5f * s, 6.0f * s}, 0.0f, 1.0f);
    ink.part(glass, Material::of(Color::hex(0xe8f0f0), 0.2f, 0.2f), 0.8f);
    // The liquid fills the lower part of the bottle.
    const Shape liquid =
        glass.grown(-2.5f) & Shape::box(belly + Vec2{0.0f, 12.0f * s}, {30.0f, 19.0f * s});
    // The top of the box lies at 12s - 19s, so the liquid has a level surface 7s above the middle
    // of the belly. Shrinking the glass by 2.5 leaves a clear wall around it.
    ink.inlay(liquid, Material::of(p.liquid, 0.35f, 0.35f), 1.0f);
    ink.flat(Shape::ellipse(belly + Vec2{-6.0f * s, -4.0f * s}, {3.0f * s, 6.0f * s}, 20.0f),
             Color{1, 1, 1, 0.75f});
    const Vec2 neck = belly + Vec2{0.0f, great ? -27.0f * s : -22.0f * s};
    const Color cork = great ? kGold : Color::hex(0xb88a5a);
    // On a great gourd the stopper's top is at 41.5 - 30.5 * 1.17, about 5.8 pixels below the
    // canvas edge. A larger scale or a higher belly uses up that room.
    ink.part(Shape::box(neck, {5.0f * s, 3.5f * s}, 0.0f, 1.0f), Material::of(cork), 0.4f);
    if (great) {
      // Gold bands, a tassel and a rope around the waist of the gourd.
      ink.part(Shape::box(belly + Vec2{0.0f, -11.0f * s}, {9.0f * s, 2.2f * s}, 0.0f, 1.0f) &
                   glass.grown(1.0f),
               Material::of(kGold), 0.3f);
      ink.part(Shape::capsule(belly + Vec2{8.0f * s, -11.0f * s}, belly + Vec2{14.0f * s, 2.0f * s},
                              1.6f),
               Material::of(kGold), 0.2f);
      ink.part(Shape::circle(belly + Vec2{14.0f * s, 4.0f * s}, 3.0f),
               Material::of(Color::hex(0xc8382a)), 0.2f);
      c.fill(EffectShapes::twinkle(belly + Vec2{-14.0f, -20.0f}, 6.0f, 1.5f), Color::hex(0xfff2b0));
    }
    // A label with a plain mark: a cross for health, a drop for spirit.
    // A plain mark on the liquid: a cross for health, a drop for spirit.
    const Vec2 label = belly + Vec2{2.0f * s, 4.0f * s};
    // The mark depends on this list of ids and not on the liquid's colour. A new health potion
    // must be added here too, or it gets the drop.
    const bool health = p.id == 3001 || p.id == 3002 || p.id == 3005;
    const Shape mark =
        health
            ? Shape::box(label, {4.5f * s, 1.5f * s}) | Shape::box(label, {1.5f * s, 4.5f * s})
            : Shape::circle(label + Vec2{0.0f, 1.2f * s}, 3.0f * s) |
                  Shape::polygon({label + Vec2{-2.8f * s, 0.4f * s}, label + Vec2{0.0f, -5.0f * s},
                                  label + Vec2{2.8f * s, 0.4f * s}});
    // A dark border in the liquid's own hue, painted first so that the pale mark stands out.
    c.fill(mark.grown(1.2f), p.liquid.darker(0.45f));
    c.fill(mark, Color::hex(0xfff6e0));
    out.save("Sprites/Items/" + std::to_string(p.id), c);
  }
}

}  // namespace artgen
