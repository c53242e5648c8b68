#include "CourseArt.h"

#include "EffectShapes.h"
#include "Inker.h"
#include "PanelArt.h"
#include "UiKit.h"

namespace artgen {

namespace {

const Color kSkin = Color::hex(0xf2c89a);
const Color kCuff = Color::hex(0xf4ecd8);

}  // namespace

void CourseArt::writeAll(SpriteOutput& out) {
  out.save("Sprites/UI/course_tip", tipBox());
  out.save("Sprites/UI/course_hand", hand());
  out.save("Sprites/UI/course_ring", ring());
  out.save("Sprites/UI/course_badge", badge());
}

// Parchment with a gold rim, so a lesson stands out from the dialogue and the knapsack.
Canvas CourseArt::tipBox() {
  const int w = 440;
  const int h = 120;
  Canvas c = PanelArt::parchment(w, h, false);
  const Vec2 m{w * 0.5f, h * 0.5f};
  c.fill(Shape::box(m, {w * 0.5f - 5.0f, h * 0.5f - 5.0f}, 0.0f, 11.0f).outline(1.6f),
         UiKit::kGold);
  return c;
}

// A hand with the index finger out, pointing up and to the left; the fingertip is at
// (kFingertipX, kFingertipY).
Canvas CourseArt::hand() {
  Canvas c(120, 136);
  Inker ink(c, UiKit::style());
  const Vec2 tip{kFingertipX, kFingertipY};
  const Vec2 knuckle{48.0f, 62.0f};
  // The sleeve's cuff, then the fist with the finger out of it.
  ink.part(Shape::box({80.0f, 104.0f}, {20.0f, 15.0f}, -35.0f, 5.0f), Material::of(kCuff), 0.8f);
  Shape fist = Shape::box({62.0f, 80.0f}, {22.0f, 20.0f}, -35.0f, 10.0f);
  for (int k = 0; k < 3; ++k) {
    const Vec2 at = Vec2{50.0f, 78.0f} + Vec2{9.0f, 8.0f} * static_cast<float>(k);
    fist = fist | Shape::capsule(at, at + Vec2{-9.0f, 8.0f}, 6.0f);
  }
  const Shape finger = Shape::capsule(tip + Vec2{4.0f, 4.0f}, knuckle, 7.0f, 8.5f);
  const Shape thumb = Shape::capsule({74.0f, 64.0f}, {58.0f, 52.0f}, 7.0f, 6.0f);
  ink.part(fist.blended(finger, 4.0f), Material::of(kSkin), 1.0f);
  ink.part(thumb, Material::of(kSkin), 0.6f);
  // The nail on the fingertip.
  ink.inlay(Shape::ellipse(tip + Vec2{6.0f, 6.0f}, {3.6f, 4.6f}, -35.0f),
            Material::of(Color::hex(0xfbe6d0)), 0.3f);
  return c;
}

// A gold glow round a control: a bright ring with a soft halo inside and out.
Canvas CourseArt::ring() {
  Canvas c(160, 160);
  const Vec2 m{80.0f, 80.0f};
  c.fill(Shape::ring(m, 66.0f, 9.0f), Color::hex(0xffd860, 0.35f), 10.0f, Blend::Add);
  c.fill(Shape::ring(m, 66.0f, 3.5f), Color::hex(0xffe890, 0.95f));
  c.fill(Shape::ring(m, 66.0f, 1.2f), Color::hex(0xfffff0));
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = m + Vec2::fromAngle(45.0f + 90.0f * k) * 66.0f;
    c.fill(EffectShapes::twinkle(p, 8.0f, 2.0f), Color::hex(0xfff4c0));
  }
  return c;
}

// The lacquer seal on a tip box that holds the lesson's number.
Canvas CourseArt::badge() {
  Canvas c(64, 64);
  Inker ink(c, UiKit::style());
  UiKit::roundButton(ink, {32.0f, 31.0f}, 26.0f, UiKit::kLacquer);
  return c;
}

}  // namespace artgen
