/*
 * Draws the on-screen controls, skill icons, bars, arrows and small buttons, and saves each
 * picture by name under Sprites/UI/. The methods stack flat fills, UiKit gradients and inked parts
 * on a fresh canvas from back to front, and no state passes between them. Pictures that belong
 * together, such as a bar frame and its fill or a skill icon and the cooldown mask, fit through
 * matching numbers, so changing one means changing the other.
 */
#include "HudArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "EffectShapes.h"
#include "Inker.h"
#include "UiKit.h"

namespace artgen {

namespace {

// The folder is added here, so callers pass bare names. No pivot is given, which leaves the
// output's default in force.
void save(SpriteOutput& out, const std::string& name, const Canvas& c) {
  out.save("Sprites/UI/" + name, c);
}

// A clenched fist seen from the front, knuckles up.
void fistIcon(Inker& ink, Vec2 c, float s, Color skin) {
  // Offsets and sizes all carry s, so the fist scales about c as a whole. Fingers, thumb and cuff
  // are painted after the palm and lie over it.
  const Material m = Material::of(skin);
  ink.part(Shape::box(c + Vec2{0.0f, 4.0f * s}, {17.0f * s, 14.0f * s}, 0.0f, 7.0f * s), m, 1.0f);
  for (int k = 0; k < 4; ++k) {
    // The fingers stand 8 apart but are 9.2 wide, so they overlap without a gap, and inking them
    // one by one keeps a line between them.
    const Vec2 p = c + Vec2{(-12.0f + 8.0f * k) * s, -8.0f * s};
    ink.part(Shape::box(p, {4.6f * s, 7.0f * s}, 0.0f, 4.0f * s), m, 0.5f);
  }
  ink.part(Shape::capsule(c + Vec2{-16.0f * s, 8.0f * s}, c + Vec2{4.0f * s, 4.0f * s}, 4.5f * s),
           m, 0.5f);
  ink.part(Shape::box(c + Vec2{0.0f, 21.0f * s}, {14.0f * s, 4.0f * s}, 0.0f, 2.0f * s),
           Material::of(Color::hex(0xe8dcc0)), 0.4f);
}

void palmIcon(Inker& ink, Vec2 c, float s, Color skin) {
  const Material m = Material::of(skin);
  // Unlike the fist, the palm, fingers and thumb are joined into one shape before inking, so a
  // single outline runs round the whole hand.
  Shape hand = Shape::box(c + Vec2{0.0f, 8.0f * s}, {13.0f * s, 13.0f * s}, 0.0f, 6.0f * s);
  for (int k = 0; k < 4; ++k) {
    const float x = (-9.5f + 6.4f * k) * s;
    // The two middle fingers are longer, 20 against 16, and the factor 1.1 on x spreads the tips a
    // little.
    const float len = (k == 1 || k == 2) ? 20.0f : 16.0f;
    hand = hand | Shape::capsule(c + Vec2{x, 0.0f}, c + Vec2{x * 1.1f, -len * s}, 3.0f * s);
  }
  hand = hand |
         Shape::capsule(c + Vec2{-12.0f * s, 10.0f * s}, c + Vec2{-21.0f * s, -2.0f * s}, 3.4f * s);
  ink.part(hand, m, 0.8f);
}

}  // namespace

void HudArt::writeAll(SpriteOutput& out) {
  joystick(out);
  combatButtons(out);
  // The ids become part of the file names and need a case in skillIcon(). An id without one gets
  // the picture of the empty slot, which is what the call with 0 relies on.
  for (int id : {2001, 2002, 2003}) save(out, "skill_" + std::to_string(id), skillIcon(id));
  save(out, "skill_empty", skillIcon(0));
  bars(out);
  arrows(out);
  smallButtons(out);
}

void HudArt::joystick(SpriteOutput& out) {
  {
    Canvas c(220, 220);
    const Vec2 m{110.0f, 110.0f};
    c.fill(Shape::circle(m, 104.0f), UiKit::kInk.withAlpha(0.35f));
    c.fill(Shape::ring(m, 100.0f, 3.5f), Color::hex(0xf4ead0, 0.75f));
    c.fill(Shape::ring(m, 70.0f, 1.2f), Color::hex(0xf4ead0, 0.35f));
    for (int k = 0; k < 4; ++k) {
      const Vec2 d = Vec2::fromAngle(90.0f * k);
      // The direction marks fit between the two rings: the tips at 92 stay inside the outer ring
      // at 100, and the wings, set back 14 to 78, stay outside the inner one at 70.
      const Vec2 tip = m + d * 92.0f;
      // The notch at the back is 9 deep against 14 for the wings, which turns a triangle into a
      // chevron.
      const Shape chevron = Shape::polygon({tip, tip - d * 14.0f + d.perp() * 12.0f, tip - d * 9.0f,
                                            tip - d * 14.0f - d.perp() * 12.0f});
      c.fill(chevron, Color::hex(0xf4ead0, 0.8f));
    }
    save(out, "joystick_base", c);
  }
  {
    Canvas c(100, 100);
    Inker ink(c, UiKit::style());
    UiKit::roundButton(ink, {50.0f, 48.0f}, 40.0f, Color::hex(0xe8dcc0), true);
    c.fill(Shape::ring({50.0f, 48.0f}, 18.0f, 2.0f), UiKit::kInk.withAlpha(0.3f));
    save(out, "joystick_thumb", c);
  }
}

void HudArt::combatButtons(SpriteOutput& out) {
  {
    Canvas c(170, 170);
    Inker ink(c, UiKit::style());
    UiKit::roundButton(ink, {85.0f, 83.0f}, 76.0f, UiKit::kLacquer);
    // Speed lines behind the fist.
    for (int k = -1; k <= 1; ++k) {
      // The lines lie at y = 69, 83 and 97 and thicken from 0.8 to 3 towards the fist, so the
      // punch seems to fly to the right.
      c.fill(Shape::capsule({34.0f, 83.0f + 14.0f * k}, {62.0f, 83.0f + 14.0f * k}, 0.8f, 3.0f),
             Color::hex(0xffe8c0, 0.8f));
    }
    fistIcon(ink, {95.0f, 80.0f}, 1.6f, Color::hex(0xf0c8a0));
    save(out, "btn_attack", c);
  }
  {
    Canvas c(120, 120);
    Inker ink(c, UiKit::style());
    UiKit::roundButton(ink, {60.0f, 58.0f}, 52.0f, Color::hex(0x2a7a8a));
    // A curling dash arrow.
    std::vector<Vec2> path;
    // The angle falls from 200 to 0 degrees in 12 steps, which gives 13 points. The sine is
    // negated because y points down, so the path arches over the top and ends at (86, 64).
    for (int k = 0; k <= 12; ++k) {
      const float a = toRadians(200.0f - 200.0f * static_cast<float>(k) / 12.0f);
      path.push_back(Vec2{60.0f, 64.0f} + Vec2{std::cos(a) * 26.0f, -std::sin(a) * 18.0f});
    }
    std::vector<float> radii;
    // The stroke takes a radius for each path point, so this loop must run as often as the one
    // above. The width swells from 2 at the tail to 6 at the head.
    for (int k = 0; k <= 12; ++k) radii.push_back(2.0f + 4.0f * static_cast<float>(k) / 12.0f);
    const Shape swoosh = Shape::stroke(path, radii);
    const Vec2 tip = path.back() + Vec2{4.0f, 6.0f};
    const Shape head = Shape::polygon(
        {tip + Vec2{10.0f, 0.0f}, tip + Vec2{-8.0f, -12.0f}, tip + Vec2{-6.0f, 10.0f}});
    // Stroke and arrowhead are joined before inking, so no ink line separates them.
    ink.part(swoosh | head, Material::of(Color::hex(0xe8f8f8)), 0.6f);
    save(out, "btn_dodge", c);
  }
  {
    Canvas c(112, 112);
    const Vec2 m{56.0f, 56.0f};
    c.fill(Shape::circle(m, 54.0f), UiKit::kInk);
    UiKit::ramp(c, Shape::ring(m, 49.0f, 4.5f), UiKit::kGold.lighter(0.3f),
                UiKit::kGold.darker(0.35f));
    // Erasing cuts a clear window of radius 44 into the frame. The thin ink rim has to follow,
    // since the erase would wipe its inner side.
    c.fill(Shape::circle(m, 44.0f), Color{0, 0, 0, 1}, 1.0f, Blend::Erase);
    c.fill(Shape::ring(m, 44.0f, 1.0f), UiKit::kInk);
    save(out, "btn_skill", c);
  }
  {
    Canvas c(96, 96);
    // The radius equals that of the ink disc in skillIcon(), on a canvas of the same 96 px, so the
    // mask covers an icon exactly.
    c.fill(Shape::circle({48.0f, 48.0f}, 46.0f), Color{0.05f, 0.03f, 0.06f, 0.68f});
    save(out, "cooldown_mask", c);
  }
}

Canvas HudArt::skillIcon(int id) {
  Canvas c(96, 96);
  Inker ink(c, UiKit::style());
  const Vec2 m{48.0f, 48.0f};
  // The ink disc is 3 px wider than the gradients of radius 43 painted over it, which leaves a
  // dark rim around each icon.
  c.fill(Shape::circle(m, 46.0f), UiKit::kInk);
  switch (id) {
    case 2001: {
      UiKit::ramp(c, Shape::circle(m, 43.0f), Color::hex(0x6ad8e8), Color::hex(0x1a6a8a));
      // Each arc is smaller and set further left: the right edges lie at x = 72, 58 and 44, so the
      // waves seem to leave the hand to the right.
      for (int k = 0; k < 3; ++k) {
        c.fill(EffectShapes::arc(m + Vec2{-6.0f - 8.0f * k, 0.0f}, 30.0f - 6.0f * k, 2.5f, -60.0f,
                                 60.0f),
               Color::hex(0xe8fcff, 0.9f));
      }
      palmIcon(ink, m + Vec2{-8.0f, 8.0f}, 1.15f, Color::hex(0xf4d0a8));
      break;
    }
    case 2002: {
      UiKit::ramp(c, Shape::circle(m, 43.0f), Color::hex(0x8ae0c8), Color::hex(0x1a6a6a));
      // Four arms start 90 degrees apart, and each winds 260 degrees outwards from 6 to 36 px. The
      // widest reach, 36 + 4.5 + 1.5 = 42, stays inside the disc of 43.
      for (int k = 0; k < 4; ++k) {
        std::vector<Vec2> spiral;
        std::vector<float> radii;
        for (int i = 0; i <= 14; ++i) {
          const float t = static_cast<float>(i) / 14.0f;
          const float a = toRadians(90.0f * k + 260.0f * t);
          spiral.push_back(m + Vec2{std::cos(a), std::sin(a)} * (6.0f + 30.0f * t));
          radii.push_back(1.0f + 3.5f * t);
        }
        const Shape arm = Shape::stroke(spiral, radii);
        c.fill(arm.grown(1.5f), UiKit::kInk.withAlpha(0.6f));
        c.fill(arm, k % 2 == 0 ? Color::hex(0xf0fff8) : Color::hex(0xb8f0e0));
      }
      // The white dot covers the middle, where the four arms start close together.
      c.fill(Shape::circle(m, 6.0f), Color::hex(0xffffff));
      break;
    }
    case 2003: {
      UiKit::ramp(c, Shape::circle(m, 43.0f), Color::hex(0x8a2a5a), Color::hex(0x2a0a2a));
      const Shape bolt = Shape::polygon({{58.0f, 8.0f},
                                         {30.0f, 52.0f},
                                         {46.0f, 52.0f},
                                         {36.0f, 90.0f},
                                         {70.0f, 40.0f},
                                         {54.0f, 40.0f},
                                         {66.0f, 8.0f}});
      // The glow spills over the disc: the corner at (66, 8) is already about 44 px from the
      // middle, and growing by 6 passes 46. The clip at the end trims it.
      c.fill(bolt.grown(6.0f), Color::hex(0xffd040, 0.35f), 6.0f);
      ink.part(bolt, Material::of(Color::hex(0xffd23a), 0.3f, 0.5f), 0.6f);
      fistIcon(ink, m + Vec2{-12.0f, 14.0f}, 0.9f, Color::hex(0xf0c8a0));
      break;
    }
    default: {
      UiKit::ramp(c, Shape::circle(m, 43.0f), Color::hex(0x5a5450), Color::hex(0x2a2624));
      // Twelve dashes of 16 degrees at steps of 30 leave gaps of 14, which makes a broken ring.
      for (int k = 0; k < 12; ++k) {
        c.fill(EffectShapes::arc(m, 30.0f, 1.6f, 30.0f * k, 30.0f * k + 16.0f),
               Color::hex(0xa8a098, 0.7f));
      }
      c.fill(Shape::box(m, {10.0f, 2.2f}) | Shape::box(m, {2.2f, 10.0f}),
             Color::hex(0xa8a098, 0.8f));
      break;
    }
  }
  // The gloss lies over whichever icon was drawn. Clipping comes last so that it trims everything
  // that ran over the edge.
  c.fill(Shape::ellipse(m + Vec2{0.0f, -22.0f}, {26.0f, 12.0f}), Color{1, 1, 1, 0.16f}, 3.0f);
  UiKit::clipToCircle(c, m, 46.0f);
  return c;
}

void HudArt::bars(SpriteOutput& out) {
  {
    // The frame leaves a 6 px border around a 300 x 24 fill.
    Canvas c(312, 36);
    UiKit::box(c, {156.0f, 18.0f}, {156.0f, 18.0f}, 8.0f, UiKit::kGold.lighter(0.2f),
               UiKit::kGold.darker(0.35f), 0.0f, UiKit::kInk);
    c.fill(Shape::box({156.0f, 18.0f}, {156.0f, 18.0f}, 0.0f, 8.0f).outline(1.2f), UiKit::kInk);
    // Box sizes are half-extents, so this is 302 x 26, one pixel more on each side than the 300 x
    // 24 slot painted next. That pixel stays as a dark line around the slot.
    c.fill(Shape::box({156.0f, 18.0f}, {151.0f, 13.0f}, 0.0f, 4.0f), UiKit::kInk);
    c.fill(Shape::box({156.0f, 18.0f}, {150.0f, 12.0f}, 0.0f, 3.0f), Color::hex(0x2a2024, 0.85f));
    save(out, "bar_frame", c);
  }
  // A fill covers its picture from edge to edge and shares the slot's size and corner radius of 3,
  // so it drops into the frame at an offset of 6 px.
  auto fill = [](Color top, Color bottom) {
    Canvas c(300, 24);
    UiKit::ramp(c, Shape::box({150.0f, 12.0f}, {150.0f, 12.0f}, 0.0f, 3.0f), top, bottom);
    c.fill(Shape::box({150.0f, 6.0f}, {146.0f, 2.5f}, 0.0f, 2.0f), Color{1, 1, 1, 0.35f});
    return c;
  };
  save(out, "bar_hp", fill(Color::hex(0xf06048), Color::hex(0xa81c18)));
  save(out, "bar_mp", fill(Color::hex(0x58a8f8), Color::hex(0x1c4ab0)));
  {
    // The boss bar: a 500 x 24 fill inside a 10 px dark frame with flared ends.
    Canvas c(520, 44);
    const Shape frame = Shape::polygon({{3.0f, 22.0f},
                                        {14.0f, 2.0f},
                                        {506.0f, 2.0f},
                                        {517.0f, 22.0f},
                                        {506.0f, 42.0f},
                                        {14.0f, 42.0f}});
    c.fill(frame, UiKit::kInk);
    // Shrinking the frame by 2.5 leaves that much of the ink below showing as its outline.
    UiKit::ramp(c, frame.grown(-2.5f), Color::hex(0x6a4a3a), Color::hex(0x2a1a14));
    c.fill(Shape::box({260.0f, 22.0f}, {251.0f, 13.0f}, 0.0f, 2.0f), UiKit::kInk);
    c.fill(Shape::box({260.0f, 22.0f}, {250.0f, 12.0f}, 0.0f, 2.0f), Color::hex(0x1a1010));
    for (float x : {8.0f, 512.0f}) c.fill(Shape::circle({x, 22.0f}, 4.0f), UiKit::kGold);
    save(out, "boss_bar_frame", c);
    // The fill has the size of the slot in the frame and belongs at (10, 10): 260 - 250 across and
    // 22 - 12 down.
    Canvas f(500, 24);
    UiKit::ramp(f, Shape::box({250.0f, 12.0f}, {250.0f, 12.0f}, 0.0f, 2.0f), Color::hex(0xffa040),
                Color::hex(0xc0201a));
    f.fill(Shape::box({250.0f, 6.0f}, {246.0f, 2.5f}, 0.0f, 2.0f), Color{1, 1, 0.8f, 0.4f});
    save(out, "boss_bar_fill", f);
  }
}

void HudArt::arrows(SpriteOutput& out) {
  for (int side = 0; side < 2; ++side) {
    Canvas c(160, 110);
    Inker ink(c, UiKit::style());
    const Shape arrow = Shape::polygon({{10.0f, 38.0f},
                                        {88.0f, 38.0f},
                                        {88.0f, 12.0f},
                                        {150.0f, 55.0f},
                                        {88.0f, 98.0f},
                                        {88.0f, 72.0f},
                                        {10.0f, 72.0f}},
                                       3.0f);
    c.fill(arrow.grown(3.0f), Color::hex(0xfff0c0, 0.5f), 4.0f);
    ink.part(arrow, Material{Color::hex(0xf0b030), Color::hex(0xc8501a), Color::hex(0xfff0a0)},
             1.6f);
    ink.flat(Shape::polygon(
                 {{18.0f, 44.0f}, {94.0f, 44.0f}, {94.0f, 26.0f}, {126.0f, 50.0f}, {28.0f, 50.0f}}),
             Color{1, 1, 1, 0.3f});
    // Only a right arrow is designed, and the left one is its mirror image. The flip has to follow
    // all drawing, because it turns what is on the canvas at that moment.
    if (side == 0) c.flipX();
    save(out, side == 0 ? "arrow_left" : "arrow_right", c);
  }
}

void HudArt::smallButtons(SpriteOutput& out) {
  {
    Canvas c(80, 80);
    Inker ink(c, UiKit::style());
    UiKit::roundButton(ink, {40.0f, 39.0f}, 34.0f, Color::hex(0x3a4a6a));
    // The bars stand 9 px either side of the centre at 40; with a half-width of 5 they leave 8 px
    // between them.
    for (float x : {31.0f, 49.0f})
      ink.part(Shape::box({x, 39.0f}, {5.0f, 14.0f}, 0.0f, 2.0f),
               Material::of(Color::hex(0xf0e8d8)), 0.4f);
    save(out, "btn_pause", c);
  }
  {
    Canvas c(72, 72);
    Inker ink(c, UiKit::style());
    UiKit::roundButton(ink, {36.0f, 35.0f}, 30.0f, UiKit::kLacquer);
    // The two strokes are joined before inking, so no outline crosses the middle of the X.
    const Shape x = Shape::box({36.0f, 35.0f}, {16.0f, 4.5f}, 45.0f, 2.0f) |
                    Shape::box({36.0f, 35.0f}, {16.0f, 4.5f}, -45.0f, 2.0f);
    ink.part(x, Material::of(Color::hex(0xf8f0e0)), 0.4f);
    save(out, "btn_close", c);
  }
  {
    Canvas c(96, 96);
    Inker ink(c, UiKit::style());
    UiKit::roundButton(ink, {48.0f, 47.0f}, 42.0f, Color::hex(0x6a8a3a));
    // A knapsack: a cloth bag tied at the neck with a strap.
    const Shape bag = Shape::circle({48.0f, 56.0f}, 20.0f)
                          .blended(Shape::box({48.0f, 36.0f}, {9.0f, 8.0f}, 0.0f, 3.0f), 6.0f);
    // The box keeps the upper part of the ring, down to y = 42, as the strap. The bag is painted
    // next and covers the cut ends.
    ink.part(Shape::ring({48.0f, 40.0f}, 13.0f, 2.2f) & Shape::box({48.0f, 30.0f}, {20.0f, 12.0f}),
             Material::of(Color::hex(0x7a4a28)), 0.3f);
    ink.part(bag, Material::of(Color::hex(0xc89a5a)), 1.2f);
    ink.part(Shape::box({48.0f, 40.0f}, {11.0f, 3.0f}, 0.0f, 1.5f),
             Material::of(Color::hex(0xc8382a)), 0.3f);
    ink.part(Shape::box({48.0f, 60.0f}, {7.0f, 6.0f}, 0.0f, 2.0f),
             Material::of(Color::hex(0x9a6a3a)), 0.3f);
    save(out, "btn_bag", c);
  }
  {
    Canvas c(48, 48);
    Inker ink(c, UiKit::style());
    ink.part(Shape::circle({24.0f, 24.0f}, 19.0f), Material::of(UiKit::kGold, 0.3f, 0.5f), 0.8f);
    c.fill(Shape::ring({24.0f, 24.0f}, 14.0f, 1.0f), UiKit::kGold.darker(0.35f));
    // The ink square is 1.6 px larger than the hole cut right after it, so a dark rim remains. In
    // the reverse order the ink would fill the hole again.
    c.fill(Shape::box({24.0f, 24.0f}, {6.5f, 6.5f}).grown(1.6f), UiKit::kInk);
    c.fill(Shape::box({24.0f, 24.0f}, {6.5f, 6.5f}), Color{0, 0, 0, 1}, 1.0f, Blend::Erase);
    save(out, "coin_icon", c);
  }
}

}  // namespace artgen
