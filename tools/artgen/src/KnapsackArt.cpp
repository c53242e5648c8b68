/*
 * Composes the pictures of the knapsack screen from a few scalable shapes and the shared interface
 * kit, and saves them under one sprite folder. The icon helpers only build shapes around a centre,
 * with y pointing down; colour, outline and placing are left to the functions that use them. Every
 * picture is layered from back to front, shadow or button first and symbol last, so the order of
 * the calls decides what stays visible.
 */
#include "KnapsackArt.h"

#include <string>
#include <vector>

#include "Inker.h"
#include "PanelArt.h"
#include "UiKit.h"

namespace artgen {

namespace {

void save(SpriteOutput& out, const std::string& name, const Canvas& c) {
  out.save("Sprites/UI/" + name, c);
}

// A strip of darker paper with an ink rim and a thin gold line inside, for one list entry.
Canvas entryStrip(int w, int h) {
  // The strip stops short of the canvas edge to leave room for its rim and shadow. At height 92
  // the shadow's lower edge is 45 + 2.5 + 41 = 88.5, and its feather of 3 still fits.
  Canvas c(w, h);
  const Vec2 m{w * 0.5f, h * 0.5f - 1.0f};
  const Vec2 half{w * 0.5f - 5.0f, h * 0.5f - 5.0f};
  c.fill(Shape::box(m + Vec2{0.0f, 2.5f}, half, 0.0f, 12.0f), UiKit::kInk.withAlpha(0.3f), 3.0f);
  UiKit::box(c, m, half, 12.0f, Color::hex(0xecdcb4), Color::hex(0xd6bf8e), 2.5f, UiKit::kInk);
  c.fill(Shape::box(m, half - Vec2{6.0f, 6.0f}, 0.0f, 7.0f).outline(0.8f),
         Color::hex(0x9a6a2a, 0.55f));
  return c;
}

// Two round lobes and a triangle pointing down, blended so that no corner shows where they meet.
// All measures grow with s.
Shape heart(Vec2 c, float s) {
  const Shape lobes = Shape::circle(c + Vec2{-7.0f * s, -4.0f * s}, 8.0f * s) |
                      Shape::circle(c + Vec2{7.0f * s, -4.0f * s}, 8.0f * s);
  const Shape tip = Shape::polygon(
      {c + Vec2{-14.6f * s, -1.0f * s}, c + Vec2{14.6f * s, -1.0f * s}, c + Vec2{0.0f, 15.0f * s}},
      2.0f * s);
  return lobes.blended(tip, 3.0f * s);
}

Shape drop(Vec2 c, float s) {
  const Shape bulb = Shape::circle(c + Vec2{0.0f, 5.0f * s}, 10.0f * s);
  const Shape tip = Shape::polygon(
      {c + Vec2{0.0f, -16.0f * s}, c + Vec2{9.4f * s, 2.0f * s}, c + Vec2{-9.4f * s, 2.0f * s}},
      1.0f * s);
  return bulb.blended(tip, 2.0f * s);
}

// A straight sword pointing up and to the right.
Shape sword(Vec2 c, float s) {
  // All points are given along dir and across it, starting from the guard, so changing this one
  // angle turns the whole sword.
  const Vec2 dir = Vec2::fromAngle(-45.0f);
  const Vec2 side = dir.perp();
  const Vec2 guard = c - dir * 6.0f * s;
  const Shape blade = Shape::polygon(
      {guard + side * 3.6f * s, guard + dir * 20.0f * s + side * 3.0f * s, guard + dir * 25.0f * s,
       guard + dir * 20.0f * s - side * 3.0f * s, guard - side * 3.6f * s},
      0.6f * s);
  const Shape cross = Shape::capsule(guard + side * 9.0f * s, guard - side * 9.0f * s, 2.6f * s);
  const Shape grip = Shape::capsule(guard - dir * 2.0f * s, guard - dir * 10.0f * s, 2.4f * s);
  // The pommel reaches furthest from the centre, 6 + 12.5 + 3.4 = 21.9 units. At the scale of 0.9
  // used for the attack icon that is about 19.7, inside the button radius of 25.
  const Shape pommel = Shape::circle(guard - dir * 12.5f * s, 3.4f * s);
  return blade | cross | grip | pommel;
}

Shape shield(Vec2 c, float s) {
  return Shape::polygon(
      {c + Vec2{-13.0f * s, -14.0f * s}, c + Vec2{13.0f * s, -14.0f * s}, c + Vec2{13.0f * s, 0.0f},
       c + Vec2{0.0f, 16.0f * s}, c + Vec2{-13.0f * s, 0.0f}},
      3.0f * s);
}

// An arrow pointing down into a tray (load), or up out of it (unload).
void trayArrow(Inker& ink, Vec2 c, bool in, Color color) {
  // The shaft runs one unit into the head in both directions, so they join without a gap. The
  // loading tip stops at 9, above the tray floor that begins at 11.6.
  const float tipY = in ? 9.0f : -12.0f;
  const float baseY = in ? 1.0f : -2.0f;
  const Shape head =
      Shape::polygon({c + Vec2{0.0f, tipY}, c + Vec2{-7.5f, baseY}, c + Vec2{7.5f, baseY}}, 1.0f);
  const Shape shaft = in ? Shape::capsule(c + Vec2{0.0f, -10.0f}, c + Vec2{0.0f, 2.0f}, 3.0f)
                         : Shape::capsule(c + Vec2{0.0f, 8.0f}, c + Vec2{0.0f, -3.0f}, 3.0f);
  const Shape tray = Shape::box(c + Vec2{0.0f, 14.0f}, {11.0f, 2.4f}, 0.0f, 1.5f) |
                     Shape::box(c + Vec2{-10.0f, 11.0f}, {2.0f, 4.0f}, 0.0f, 1.0f) |
                     Shape::box(c + Vec2{10.0f, 11.0f}, {2.0f, 4.0f}, 0.0f, 1.0f);
  ink.part(shaft | head | tray, Material::of(color), 0.5f);
}

}  // namespace

void KnapsackArt::writeAll(SpriteOutput& out) {
  save(out, "panel_wide", PanelArt::parchment(800, 452, false));
  entries(out);
  attributeIcons(out);
  plusButton(out);
  loadButtons(out);
}

void KnapsackArt::entries(SpriteOutput& out) {
  save(out, "entry", entryStrip(720, 92));
  save(out, "entry_thin", entryStrip(720, 58));
}

void KnapsackArt::attributeIcons(SpriteOutput& out) {
  struct Medal {
    const char* name;
    Color face;
    Color icon;
  };
  const Medal medals[] = {
      {"attr_hp", Color::hex(0x8a2a2a), Color::hex(0xf04a42)},
      {"attr_mp", Color::hex(0x24406e), Color::hex(0x52a8f0)},
      {"attr_atk", Color::hex(0x6a4a22), Color::hex(0xd8dce4)},
      {"attr_def", Color::hex(0x2e5a3a), Color::hex(0xd8b44a)},
  };
  for (const Medal& medal : medals) {
    Canvas c(64, 64);
    Inker ink(c, UiKit::style());
    const Vec2 m{32.0f, 29.0f};
    UiKit::roundButton(ink, m, 25.0f, medal.face);
    // A std::string makes the comparisons below compare text; on the plain pointers they would
    // compare addresses. Any name not listed there gets the shield.
    const std::string name = medal.name;
    Shape icon = name == "attr_hp"    ? heart(m + Vec2{0.0f, 1.0f}, 0.9f)
                 : name == "attr_mp"  ? drop(m + Vec2{0.0f, 1.0f}, 0.95f)
                 : name == "attr_atk" ? sword(m, 0.9f)
                                      : shield(m, 0.9f);
    ink.part(icon, Material::of(medal.icon), 0.5f);
    save(out, name, c);
  }
}

void KnapsackArt::plusButton(SpriteOutput& out) {
  Canvas c(64, 64);
  Inker ink(c, UiKit::style());
  const Vec2 m{32.0f, 30.0f};
  UiKit::roundButton(ink, m, 26.0f, Color::hex(0x3a8a44));
  const Shape plus =
      Shape::box(m, {13.0f, 4.2f}, 0.0f, 2.0f) | Shape::box(m, {4.2f, 13.0f}, 0.0f, 2.0f);
  ink.part(plus, Material::of(Color::hex(0xf6f0dc)), 0.5f);
  save(out, "btn_plus", c);
}

void KnapsackArt::loadButtons(SpriteOutput& out) {
  for (int unload = 0; unload < 2; ++unload) {
    Canvas c(150, 56);
    Inker ink(c, UiKit::style());
    const Vec2 m{75.0f, 26.0f};
    c.fill(Shape::box(m + Vec2{0.0f, 4.0f}, {69.0f, 21.0f}, 0.0f, 21.0f),
           UiKit::kInk.withAlpha(0.45f), 3.0f);
    // Ink, gold and face are nested with half heights of 23, 20 and 15, which leaves 3 pixels of
    // ink and 5 of gold showing. Each corner radius equals the half height, so the ends are full
    // half circles.
    c.fill(Shape::box(m, {71.0f, 23.0f}, 0.0f, 23.0f), UiKit::kInk);
    UiKit::ramp(c, Shape::box(m, {68.0f, 20.0f}, 0.0f, 20.0f), UiKit::kGold.lighter(0.3f),
                UiKit::kGold.darker(0.3f));
    const Color face = unload ? UiKit::kLacquer : Color::hex(0x2f8a48);
    UiKit::ramp(c, Shape::box(m, {63.0f, 15.0f}, 0.0f, 15.0f), face.lighter(0.2f),
                face.darker(0.25f));
    c.fill(Shape::box(m + Vec2{0.0f, -8.0f}, {56.0f, 3.5f}, 0.0f, 3.5f), Color{1, 1, 1, 0.2f});
    // The arrow sits in a round well at the left; the game writes the word beside it.
    c.fill(Shape::circle({28.0f, 26.0f}, 17.0f), UiKit::kInk.withAlpha(0.35f));
    // The arrow's centre is 2 pixels above the well's because the tray makes the shape reach
    // further down than up. The loading arrow spans 11 to 40.4, with its middle at 25.7, close to
    // the well's 26.
    trayArrow(ink, {28.0f, 24.0f}, !unload, Color::hex(0xf6f0dc));
    save(out, unload ? "btn_unload" : "btn_load", c);
  }
}

}  // namespace artgen
