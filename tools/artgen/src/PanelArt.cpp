/*
 * Paints the menu furniture and saves each piece as a UI sprite. parchment() makes both panels and
 * also the base of the dialogue window. Tabs, slots, buttons and stars come in pairs from a loop
 * over 0 and 1, which keeps the two states on one canvas size so they can be swapped in place.
 * Each picture starts from a fresh Canvas and shares only the output, so writeAll() could call the
 * groups in another order.
 */
#include "PanelArt.h"

#include <string>
#include <vector>

#include "EffectShapes.h"
#include "Inker.h"
#include "Noise.h"
#include "UiKit.h"

namespace artgen {

namespace {

void save(SpriteOutput& out, const std::string& name, const Canvas& c) {
  out.save("Sprites/UI/" + name, c);
}

// A cloud-scroll ornament in a corner, mirrored as the corner needs.
void cornerScroll(Canvas& c, Vec2 corner, Vec2 inward, Color color) {
  // inward holds a sign for each axis, such as {-1, 1} at the top right, and every offset is
  // multiplied by it to mirror the ornament. From the corner {12, 12} the curl's centre lands on
  // {26, 26}.
  const Vec2 a = corner + inward * 14.0f;
  // The box covers 1 to 11 px inward on both axes, so it cuts away the quarter of the ring that
  // faces the panel's middle. The two strokes below start 8 px out, on the ring's own radius, and
  // so join the open ends.
  c.fill(Shape::ring(a, 8.0f, 1.8f) -
             Shape::box(a + Vec2{inward.x * 6.0f, inward.y * 6.0f}, {5.0f, 5.0f}),
         color);
  c.fill(
      Shape::capsule(a + Vec2{inward.x * 8.0f, 0.0f}, a + Vec2{inward.x * 34.0f, 0.0f}, 1.6f, 0.6f),
      color);
  c.fill(
      Shape::capsule(a + Vec2{0.0f, inward.y * 8.0f}, a + Vec2{0.0f, inward.y * 34.0f}, 1.6f, 0.6f),
      color);
}

}  // namespace

// Insets and ornaments are fixed in pixels and do not shrink with the panel. A corner scroll
// reaches 12 + 14 + 34 = 60 px from the edge, so a side shorter than about 120 px would make the
// strokes of two corners meet.
Canvas PanelArt::parchment(int w, int h, bool dark) {
  Canvas c(w, h);
  const Vec2 m{w * 0.5f, h * 0.5f};
  const Vec2 half{w * 0.5f - 2.0f, h * 0.5f - 2.0f};
  const Shape outer = Shape::box(m, half, 0.0f, 14.0f);
  // The shadow has to come before the panel, which then covers all but the part sticking out below
  // and around it.
  c.fill(outer.grown(1.0f).moved({0.0f, 3.0f}), UiKit::kInk.withAlpha(0.35f), 5.0f);
  c.fill(outer, UiKit::kInk);
  const Color top = dark ? Color::hex(0x3a2e2c, 0.94f) : Color::hex(0xf6e9c8);
  const Color bottom = dark ? Color::hex(0x221a1a, 0.94f) : Color::hex(0xe4cfa0);
  const Shape inner = outer.grown(-3.0f);
  UiKit::ramp(c, inner, top, bottom);
  // Mottled paper and a burnt-looking rim.
  const Noise n(dark ? 12 : 13);
  // Dividing by 60 makes the coarsest blotches about 60 px wide. The noise lies in -1..1, so the
  // alpha stays within 0 to 0.06 on dark panels and 0.01 to 0.13 on light ones and cannot turn
  // negative.
  c.fill(inner, [&](Vec2 p) {
    const float v = n.fractal({p.x / 60.0f, p.y / 60.0f}, 3);
    return dark ? Color{1, 1, 1, 0.03f + 0.03f * v} : Color::hex(0x8a6a3a, 0.07f + 0.06f * v);
  });
  // The inner shape less a copy shrunk by 10 px leaves just a band along the edge to darken.
  c.fill(inner - inner.grown(-10.0f),
         dark ? Color::hex(0x000000, 0.25f) : Color::hex(0xa07840, 0.18f), 8.0f);
  const Color line = dark ? UiKit::kGold.withAlpha(0.8f) : Color::hex(0x8a3a2a, 0.85f);
  c.fill(Shape::box(m, half - Vec2{10.0f, 10.0f}, 0.0f, 8.0f).outline(1.2f), line);
  const float x0 = 12.0f;
  const float y0 = 12.0f;
  const float x1 = static_cast<float>(w) - 12.0f;
  const float y1 = static_cast<float>(h) - 12.0f;
  cornerScroll(c, {x0, y0}, {1.0f, 1.0f}, line);
  cornerScroll(c, {x1, y0}, {-1.0f, 1.0f}, line);
  cornerScroll(c, {x0, y1}, {1.0f, -1.0f}, line);
  cornerScroll(c, {x1, y1}, {-1.0f, -1.0f}, line);
  return c;
}

void PanelArt::writeAll(SpriteOutput& out) {
  save(out, "panel", parchment(512, 384, false));
  save(out, "panel_dark", parchment(512, 384, true));
  tabs(out);
  slots(out);
  buttons(out);
  boxes(out);
  lockAndStars(out);
}

void PanelArt::tabs(SpriteOutput& out) {
  for (int on = 0; on < 2; ++on) {
    Canvas c(160, 56);
    // The rounded box runs from y 3 to 63, past the 56 px canvas, and the second box cuts it off
    // at y 53. That leaves round corners at the top and a flat foot, with room for the 2 px of ink
    // around it.
    const Shape tab = Shape::box({80.0f, 33.0f}, {76.0f, 30.0f}, 0.0f, 12.0f) &
                      Shape::box({80.0f, 27.0f}, {80.0f, 26.0f});
    c.fill(tab.grown(2.0f), UiKit::kInk);
    if (on) {
      UiKit::ramp(c, tab, UiKit::kLacquer.lighter(0.2f), UiKit::kLacquer.darker(0.2f));
      c.fill(Shape::box({80.0f, 10.0f}, {64.0f, 2.0f}, 0.0f, 1.0f), UiKit::kGold);
    } else {
      UiKit::ramp(c, tab, Color::hex(0x8a7a6a), Color::hex(0x5a4e44));
    }
    save(out, on ? "tab_on" : "tab", c);
  }
}

void PanelArt::slots(SpriteOutput& out) {
  for (int on = 0; on < 2; ++on) {
    Canvas c(96, 96);
    const Vec2 m{48.0f, 48.0f};
    c.fill(Shape::box(m, {44.0f, 44.0f}, 0.0f, 12.0f), UiKit::kInk);
    UiKit::ramp(c, Shape::box(m, {41.0f, 41.0f}, 0.0f, 10.0f), Color::hex(0x5a4a40),
                Color::hex(0x3a2e28));
    c.fill(Shape::box(m, {36.0f, 36.0f}, 0.0f, 8.0f).outline(1.0f), Color::hex(0x8a7a6a, 0.7f));
    // The selected slot is the plain one with a gold outline and a faint glow added on top, so the
    // base does not shift between states.
    if (on) {
      c.fill(Shape::box(m, {42.0f, 42.0f}, 0.0f, 11.0f).outline(2.5f), UiKit::kGold);
      c.fill(Shape::box(m, {38.0f, 38.0f}, 0.0f, 9.0f), Color::hex(0xffe080, 0.16f), 8.0f);
    }
    save(out, on ? "slot_on" : "slot", c);
  }
}

void PanelArt::buttons(SpriteOutput& out) {
  for (int pressed = 0; pressed < 2; ++pressed) {
    Canvas c(240, 84);
    // A pressed button sits 4 px lower and loses its shadow and shine. Its ink then ends at y 44 +
    // 36 = 80, still inside the 84 px canvas.
    const float drop = pressed ? 4.0f : 0.0f;
    const Vec2 m{120.0f, 40.0f + drop};
    if (!pressed)
      c.fill(Shape::box({120.0f, 46.0f}, {114.0f, 34.0f}, 0.0f, 16.0f), UiKit::kInk.withAlpha(0.5f),
             4.0f);
    c.fill(Shape::box(m, {116.0f, 36.0f}, 0.0f, 18.0f), UiKit::kInk);
    UiKit::ramp(c, Shape::box(m, {113.0f, 33.0f}, 0.0f, 16.0f), UiKit::kGold.lighter(0.3f),
                UiKit::kGold.darker(0.3f));
    const Color face = pressed ? UiKit::kLacquer.darker(0.25f) : UiKit::kLacquer;
    UiKit::ramp(c, Shape::box(m, {106.0f, 26.0f}, 0.0f, 12.0f), face.lighter(0.2f),
                face.darker(0.2f));
    if (!pressed)
      c.fill(Shape::box(m + Vec2{0.0f, -14.0f}, {96.0f, 6.0f}, 0.0f, 6.0f), Color{1, 1, 1, 0.2f});
    save(out, pressed ? "button_pressed" : "button", c);
  }
}

void PanelArt::boxes(SpriteOutput& out) {
  {
    // The dialogue window: parchment with a lacquer band along the top for the name.
    Canvas c = parchment(760, 200, false);
    // The band covers y 8 to 16, so it hides the middle of the panel's border line at y 12.
    c.fill(Shape::box({380.0f, 12.0f}, {150.0f, 4.0f}, 0.0f, 2.0f), UiKit::kLacquer);
    save(out, "dialog_box", c);
  }
  {
    Canvas c(480, 100);
    const Vec2 m{240.0f, 50.0f};
    c.fill(Shape::box(m, {236.0f, 46.0f}, 0.0f, 22.0f), UiKit::kInk.withAlpha(0.85f));
    c.fill(Shape::box(m, {228.0f, 38.0f}, 0.0f, 16.0f).outline(1.2f),
           UiKit::kGold.withAlpha(0.85f));
    for (float x : {24.0f, 456.0f})
      c.fill(EffectShapes::twinkle({x, 50.0f}, 8.0f, 2.0f), UiKit::kGold);
    save(out, "notice_box", c);
  }
}

void PanelArt::lockAndStars(SpriteOutput& out) {
  {
    Canvas c(64, 80);
    Inker ink(c, UiKit::style());
    // The box keeps the ring down to y 42 only. The body, painted next from y 32 to 72, covers the
    // cut ends, so the shackle must be drawn first.
    ink.part(Shape::ring({32.0f, 30.0f}, 14.0f, 4.0f) & Shape::box({32.0f, 22.0f}, {24.0f, 20.0f}),
             Material::of(Color::hex(0xa8aab0)), 0.5f);
    ink.part(Shape::box({32.0f, 52.0f}, {24.0f, 20.0f}, 0.0f, 5.0f),
             Material::of(UiKit::kGold, 0.35f, 0.4f), 1.2f);
    c.fill(Shape::circle({32.0f, 48.0f}, 5.0f) | Shape::box({32.0f, 56.0f}, {2.2f, 7.0f}),
           UiKit::kInk);
    save(out, "lock", c);
  }
  for (int filled = 0; filled < 2; ++filled) {
    Canvas c(64, 64);
    Inker ink(c, UiKit::style());
    std::vector<Vec2> pts;
    for (int k = 0; k < 10; ++k) {
      // Even points are the five tips, 26 px out and 72 degrees apart; odd points are the notches
      // between them at 11.6 px.
      const float r = k % 2 == 0 ? 26.0f : 11.6f;
      pts.push_back(Vec2{32.0f, 34.0f} + Vec2::fromAngle(-90.0f + 36.0f * k) * r);
    }
    const Shape star = Shape::polygon(pts, 2.0f);
    if (filled) {
      ink.part(star, Material{Color::hex(0xf8c838), Color::hex(0xd88a1a), Color::hex(0xfff4b0)},
               1.2f);
    } else {
      ink.part(star, Material::of(Color::hex(0x6a625a), 0.3f, 0.15f), 1.0f);
    }
    save(out, filled ? "star" : "star_empty", c);
  }
}

}  // namespace artgen
