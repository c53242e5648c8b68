/*
 * Draws the menu pictures and saves them under their sprite names. Each builder creates its own
 * canvas, fills it from back to front and returns it by value, so the builders share no state and
 * can run in any order. Pictures with two states come from one function with a flag, which keeps
 * size and layout identical between the pair. Where an Inker is used, it is bound to the canvas it
 * draws on.
 */
#include "MenuArt.h"

#include "Backdrop.h"
#include "Cast.h"
#include "EffectShapes.h"
#include "FighterPainter.h"
#include "Inker.h"
#include "MountainTemple.h"
#include "MovePoses.h"
#include "Noise.h"
#include "UiKit.h"

namespace artgen {

Canvas MenuArt::backdrop() {
  Canvas c(kWidth, kHeight);
  // The stage layers are drawn for the tiling width; the extra column is sky and ground.
  Canvas land = Backdrop::blank();
  Backdrop::sky(land, Color::hex(0xf6dcb0), Color::hex(0xe8a878));
  Backdrop::sun(land, {300.0f, 170.0f}, 70.0f, Color::hex(0xd8482a));
  // Three ridges with mist between them, each later one lower on the canvas and darker, build up
  // the valley's depth. The order matters because each covers the foot of what lies behind.
  Backdrop::ridge(land, 250.0f, 160.0f, 2, Color::hex(0x8a7a80), Color::hex(0xe8c0a0), 101, 0.3f);
  Backdrop::mist(land, 240.0f, 34.0f, Color::hex(0xf4d4b0, 0.9f));
  Backdrop::ridge(land, 320.0f, 110.0f, 3, Color::hex(0x4a4048), Color::hex(0xc89880), 102, 0.4f);
  Backdrop::mist(land, 330.0f, 40.0f, Color::hex(0xf0c8a4, 0.8f));
  Backdrop::ridge(land, 420.0f, 70.0f, 2, Color::hex(0x2a2228), Color::hex(0x6a5050), 103, 0.3f);
  Backdrop::paper(land, 0.05f, 104);
  c.draw(land, {0.0f, 0.0f});
  c.draw(land, {-1.0f, 0.0f});
  c.draw(land, {0.0f, 0.0f});
  // A crag on the right with a pine, and Feng standing on it.
  Inker ink(c, UiKit::style());
  const Shape crag = Shape::polygon({{560.0f, 480.0f},
                                     {590.0f, 380.0f},
                                     {640.0f, 350.0f},
                                     {760.0f, 352.0f},
                                     {820.0f, 380.0f},
                                     {860.0f, 480.0f}},
                                    6.0f);
  ink.part(crag, Material::of(Color::hex(0x3a3034), 0.4f, 0.25f), 3.0f);
  // At x = 800 the crag's slope lies at about y = 371, so a foot at 372 sits just inside the rock.
  // Moving the crag's corners means moving the pine too.
  MountainTemple::pine(c, {800.0f, 372.0f}, 110.0f, Color::hex(0x2e3a30), 7);
  Pose pose = MovePoses::stance(Manner::Fists, 0.0f);
  // The neutral stance has a wind of only 0.12; this replaces it to suit the gusty scene.
  pose.wind = 1.0f;
  Canvas hero(kWidth, kHeight);
  // The fighter is painted on a canvas of his own and then laid over the scene as one layer. His y
  // of 356 is slightly below the crag's top edge, which is about 351 at x = 690.
  FighterPainter::paint(hero, Cast::byId("hero"), pose, {690.0f, 356.0f}, 1.15f, true);
  c.draw(hero, {0.0f, 0.0f});
  // Leaves carried on the wind.
  const Noise n(105);
  for (int k = 0; k < 14; ++k) {
    // The offsets 20, 40 and 60 give every property its own run of noise indices. With 14 leaves
    // the runs do not overlap, so position, size and angle vary independently.
    const Vec2 p{854.0f * n.random(k), 60.0f + 300.0f * n.random(k + 20)};
    const Shape leaf =
        EffectShapes::petal(p, 10.0f + 6.0f * n.random(k + 40), 360.0f * n.random(k + 60));
    c.fill(leaf.grown(1.0f), UiKit::kInk.withAlpha(0.8f));
    // Leaves 0, 3, 6, 9 and 12 are red, the other nine orange.
    c.fill(leaf, k % 3 == 0 ? Color::hex(0xd84a2a) : Color::hex(0xe8a040));
  }
  return c;
}

Canvas MenuArt::levelTile(bool locked) {
  Canvas c(150, 62);
  // The centre is 2 pixels above the middle of the 62-pixel canvas, which leaves room below for
  // the dropped shadow.
  const Vec2 m{75.0f, 29.0f};
  c.fill(Shape::box(m + Vec2{0.0f, 2.0f}, {71.0f, 25.0f}, 0.0f, 12.0f),
         UiKit::kInk.withAlpha(0.45f), 3.0f);
  c.fill(Shape::box(m, {72.0f, 26.0f}, 0.0f, 12.0f), UiKit::kInk);
  const Color rimTop = locked ? Color::hex(0x7a726a) : UiKit::kGold.lighter(0.3f);
  const Color rimBottom = locked ? Color::hex(0x4a443e) : UiKit::kGold.darker(0.3f);
  UiKit::ramp(c, Shape::box(m, {69.5f, 23.5f}, 0.0f, 10.0f), rimTop, rimBottom);
  const Shape face = Shape::box(m, {65.0f, 19.0f}, 0.0f, 7.0f);
  c.fill(face.grown(1.0f), UiKit::kInk.withAlpha(0.8f));
  if (locked) {
    UiKit::ramp(c, face, Color::hex(0x3e3834), Color::hex(0x26211e));
    // Two iron bands across the plate.
    for (float x : {31.0f, 119.0f}) {
      c.fill(Shape::box({x, m.y}, {3.0f, 19.0f}), Color::hex(0x5a524c, 0.8f));
    }
  } else {
    UiKit::ramp(c, face, Color::hex(0xfaf0d4), Color::hex(0xe2cb98));
    const Noise n(31);
    // The colour is worked out per point, with noise varying only a low alpha, so the grain tints
    // the face without hiding its gradient.
    c.fill(face, [&](Vec2 p) {
      return Color::hex(0x8a6a3a, 0.05f + 0.05f * n.fractal({p.x / 30.0f, p.y / 30.0f}, 2));
    });
    c.fill(Shape::box(m, {61.0f, 15.0f}, 0.0f, 5.0f).outline(0.8f), Color::hex(0x8a3a2a, 0.6f));
  }
  // The gloss comes last so that it lies over both the locked and the playable face.
  c.fill(Shape::box(m + Vec2{0.0f, -11.0f}, {56.0f, 4.0f}, 0.0f, 4.0f), Color{1, 1, 1, 0.14f});
  return c;
}

Canvas MenuArt::toggle(bool on) {
  Canvas c(104, 52);
  const Vec2 m{52.0f, 25.0f};
  c.fill(Shape::box(m + Vec2{0.0f, 2.0f}, {48.0f, 21.0f}, 0.0f, 21.0f), UiKit::kInk.withAlpha(0.4f),
         3.0f);
  c.fill(Shape::box(m, {49.0f, 22.0f}, 0.0f, 22.0f), UiKit::kInk);
  // A corner radius equal to the half-height turns the box into a pill.
  const Shape track = Shape::box(m, {46.0f, 19.0f}, 0.0f, 19.0f);
  if (on) {
    UiKit::ramp(c, track, Color::hex(0x58a84a), Color::hex(0x2a6a2a));
  } else {
    UiKit::ramp(c, track, Color::hex(0x6a625a), Color::hex(0x3a3430));
  }
  c.fill(Shape::box(m + Vec2{0.0f, -9.0f}, {36.0f, 4.0f}, 0.0f, 4.0f), Color{1, 1, 1, 0.18f});
  Inker ink(c, UiKit::style());
  // The two knob positions mirror each other about x = 52. When on, the knob of radius 15 reaches
  // x = 93, leaving 5 pixels to the track's end at 98.
  const Vec2 knob{on ? 78.0f : 26.0f, 25.0f};
  UiKit::roundButton(ink, knob, 15.0f, UiKit::kParchment, true);
  return c;
}

Canvas MenuArt::musicButton(bool on) {
  Canvas c(80, 80);
  Inker ink(c, UiKit::style());
  const Vec2 m{40.0f, 39.0f};
  UiKit::roundButton(ink, m, 34.0f, on ? Color::hex(0x2a6a7a) : Color::hex(0x5a5450));
  // Two eighth notes joined by a beam.
  const Color noteColor = on ? Color::hex(0xf4ead0) : Color::hex(0xb8b0a4);
  // Heads, stems and beam are merged into one shape, so they are inked as a single part with no
  // seams where they meet.
  const Shape notes =
      Shape::ellipse({30.0f, 51.0f}, {7.0f, 5.0f}, -20.0f) |
      Shape::ellipse({50.0f, 47.0f}, {7.0f, 5.0f}, -20.0f) |
      Shape::box({35.5f, 37.0f}, {1.8f, 14.0f}) | Shape::box({55.5f, 33.0f}, {1.8f, 14.0f}) |
      Shape::polygon({{34.0f, 22.0f}, {57.0f, 18.0f}, {57.0f, 25.0f}, {34.0f, 29.0f}});
  ink.part(notes, Material::of(noteColor), 0.4f);
  if (!on) {
    // The slash is added after the notes so that it crosses them, and its ink rim keeps it apart
    // from them.
    const Shape slash = Shape::capsule({20.0f, 60.0f}, {60.0f, 18.0f}, 3.5f);
    c.fill(slash.grown(2.0f), UiKit::kInk);
    c.fill(slash, Color::hex(0xd83a2a));
  }
  return c;
}

Canvas MenuArt::thumbHeld() {
  Canvas c(100, 100);
  Inker ink(c, UiKit::style());
  // Drawn before the button, this larger disc shows only as a glow round the button's 40-pixel
  // radius.
  c.fill(Shape::circle({50.0f, 48.0f}, 43.0f), Color::hex(0xffd870, 0.35f), 4.0f);
  UiKit::roundButton(ink, {50.0f, 48.0f}, 40.0f, Color::hex(0xf4c860), true);
  c.fill(Shape::ring({50.0f, 48.0f}, 18.0f, 2.0f), UiKit::kInk.withAlpha(0.35f));
  return c;
}

void MenuArt::writeAll(SpriteOutput& out) {
  out.save("Sprites/UI/menu_bg", backdrop());
  out.save("Sprites/UI/level_tile", levelTile(false));
  out.save("Sprites/UI/level_tile_locked", levelTile(true));
  out.save("Sprites/UI/toggle_on", toggle(true));
  out.save("Sprites/UI/toggle_off", toggle(false));
  out.save("Sprites/UI/music_on", musicButton(true));
  out.save("Sprites/UI/music_off", musicButton(false));
  out.save("Sprites/UI/joystick_thumb_on", thumbHeld());
}

}  // namespace artgen
