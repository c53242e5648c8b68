/*
 * Draws held props and hand glow from the figure's skeleton: the tip of an arm gives the grip and
 * the weapon angle gives the direction. front() and back() choose by the build's prop, while
 * glow() depends on the pose alone. Sizes are multiplied by the figure's scale, and later parts
 * cover earlier ones, so the order of the calls shapes the result. The figure is held by reference
 * and must outlive the painter.
 */
#include "PropPainter.h"

#include <cmath>
#include <vector>

namespace artgen {

void PropPainter::front() {
  const Skeleton& k = f_.skeleton;
  switch (f_.build.prop) {
    case Prop::Saber:
      saber(k.frontArm, k.frontWeapon, false, 44.0f);
      break;
    case Prop::TwinBlades:
      saber(k.frontArm, k.frontWeapon, false, 40.0f);
      break;
    case Prop::Staff:
      staff(k.frontArm, k.frontWeapon);
      break;
    case Prop::Club:
      club(k.frontArm, k.frontWeapon);
      break;
    case Prop::Fan:
      fan(k.frontArm, k.frontWeapon);
      break;
    // A prop without a case above draws nothing in the near hand.
    default:
      break;
  }
}

void PropPainter::back() {
  if (f_.build.prop == Prop::TwinBlades) {
    // The length matches the 40 used for TwinBlades in front(), so that the pair stay equal.
    saber(f_.skeleton.backArm, f_.skeleton.backWeapon, true, 40.0f);
  }
}

// Points are laid out along d, the way the blade points, and side, across it, so one set of
// offsets serves any angle. With length 44 and scale 1 the guard sits 6 ahead of the fist and the
// tip 50 ahead.
void PropPainter::saber(const Limb& hand, float angle, bool far, float length) {
  const float s = f_.scale();
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Vec2 d = Vec2::fromAngle(angle);
  const Vec2 side = d.perp();
  const Vec2 grip = hand.tip;
  const float len = length * s;
  const Material steel = far ? Material::of(c.metal).behind() : Material::of(c.metal, 0.4f, 0.6f);
  const Vec2 guard = grip + d * (6.0f * s);
  // A broad blade with a curved back, widening to the tip.
  std::vector<Vec2> blade = {guard + side * (2.4f * s),
                             guard + d * (len * 0.55f) + side * (3.8f * s),
                             guard + d * (len * 0.92f) + side * (4.6f * s),
                             guard + d * len + side * (1.0f * s),
                             guard + d * (len * 0.85f) - side * (2.8f * s),
                             guard - side * (2.6f * s)};
  const Shape bladeShape = Shape::polygon(blade, 0.4f * s);
  ink.part(bladeShape, steel, 0.7f);
  // A thin line inside the blade; it ends at 0.85 of the length, short of the tip.
  ink.line(guard + side * (1.2f * s), guard + d * (len * 0.85f) + side * (2.0f * s), 0.8f, 0.5f);
  // Handle, guard and pommel follow the blade so that they cover its root. The handle runs from 8
  // behind the fist to the guard 6 ahead of it.
  ink.part(Shape::capsule(grip - d * (8.0f * s), guard, 2.6f * s), Material::of(c.wood), 0.4f);
  ink.part(Shape::ellipse(guard, {2.4f * s, 5.2f * s}, angle), Material::of(c.accent), 0.4f);
  ink.part(Shape::circle(grip - d * (9.0f * s), 2.4f * s), Material::of(c.accent), 0.3f);
}

void PropPainter::staff(const Limb& hand, float angle) {
  const float s = f_.scale();
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Vec2 d = Vec2::fromAngle(angle);
  const float len = 110.0f * s;
  // The fist holds the middle: at scale 1 the staff reaches 55 each way. b is the end the angle
  // points to, and the cloth is bound near that end.
  const Vec2 a = hand.tip - d * (len * 0.5f);
  const Vec2 b = hand.tip + d * (len * 0.5f);
  ink.part(Shape::capsule(a, b, 3.0f * s), Material::of(c.wood), 0.6f);
  const Material metal = Material::of(c.metal);
  ink.part(Shape::capsule(a, a + d * (9.0f * s), 3.6f * s), metal, 0.4f);
  ink.part(Shape::capsule(b - d * (9.0f * s), b, 3.6f * s), metal, 0.4f);
  // Red cloth bound below the top.
  ink.part(Shape::capsule(b - d * (16.0f * s), b - d * (12.0f * s), 4.0f * s),
           Material::of(c.accent), 0.3f);
}

void PropPainter::club(const Limb& hand, float angle) {
  const float s = f_.scale();
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Vec2 d = Vec2::fromAngle(angle);
  const Vec2 a = hand.tip - d * (10.0f * s);
  const Vec2 b = hand.tip + d * (54.0f * s);
  // The two radii make the club swell from 3.4 near the fist to 9.5 at the far end.
  ink.part(Shape::capsule(a, b, 3.4f * s, 9.5f * s), Material::of(c.wood), 1.2f);
  for (int i = 0; i < 3; ++i) {
    // Studs sit at 0.55, 0.72 and 0.89 of the way from fist to end, on alternate sides of the
    // axis.
    const Vec2 p = lerp(hand.tip, b, 0.55f + 0.17f * static_cast<float>(i));
    ink.part(Shape::circle(p + d.perp() * ((i % 2 ? -1.0f : 1.0f) * 6.5f * s), 2.2f * s),
             Material::of(c.metal), 0.3f);
  }
  // The metal band comes after the wood so that it wraps over it. From a to b is 64 units, so it
  // lies 16 to about 20.5 from a, just ahead of the fist.
  ink.part(Shape::capsule(lerp(a, b, 0.25f), lerp(a, b, 0.32f), 4.8f * s), Material::of(c.metal),
           0.4f);
}

void PropPainter::fan(const Limb& hand, float angle) {
  const float s = f_.scale();
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Vec2 pivot = hand.tip;
  const float radius = 30.0f * s;
  // The leaf opens 62 degrees to either side of the angle. Cutting out the inner circle leaves
  // cloth from 9 to 30 units at scale 1, with the ribs starting at the same 0.3 of the radius.
  const Shape leaf = Shape::sector(pivot, radius, angle - 62.0f, angle + 62.0f) -
                     Shape::circle(pivot, radius * 0.3f);
  ink.part(leaf, Material::of(c.trim), 1.0f);
  // The ring is a full circle, so it is cut with the leaf to keep the border inside the fan's
  // opening.
  ink.inlay(leaf & Shape::ring(pivot, radius * 0.88f, radius * 0.07f), Material::of(c.accent),
            0.3f);
  // Seven ribs, 18 degrees apart, span -54 to 54 degrees and leave 8 degrees of leaf beyond the
  // outer ones.
  for (int i = -3; i <= 3; ++i) {
    const Vec2 dir = Vec2::fromAngle(angle + static_cast<float>(i) * 18.0f);
    ink.line(pivot + dir * (radius * 0.3f), pivot + dir * (radius * 0.97f), 1.0f, 0.6f);
  }
  // A lotus mark on the leaf.
  const Vec2 mark = pivot + Vec2::fromAngle(angle) * (radius * 0.62f);
  // Three petals share one centre and differ only in their turn.
  for (int i = -1; i <= 1; ++i) {
    ink.part(Shape::ellipse(mark, {radius * 0.08f, radius * 0.18f},
                            angle + static_cast<float>(i) * 30.0f),
             Material::of(c.accent), 0.2f);
  }
  ink.part(Shape::circle(pivot, 3.0f * s), Material::of(c.metal), 0.3f);
}

void PropPainter::glow() {
  const float g = f_.pose().glow;
  // Poses without glow stop here and leave the canvas untouched.
  if (g <= 0.0f) return;
  Canvas& canvas = f_.inker.canvas();
  const float s = f_.scale();
  const Color col = f_.colors().glow;
  // Both hands are lit whatever they hold. Glow drives size and opacity together: at 0.5 and scale
  // 1 the outer circle has radius 9 and alpha 0.225. Additive blending lets the small white core
  // brighten the coloured halo instead of covering it.
  for (const Limb* l : {&f_.skeleton.frontArm, &f_.skeleton.backArm}) {
    canvas.fill(Shape::circle(l->tip, 18.0f * s * g), col.withAlpha(0.45f * g), 14.0f * s,
                Blend::Add);
    canvas.fill(Shape::circle(l->tip, 7.0f * s * g), Color{1, 1, 1, 0.55f * g}, 5.0f * s,
                Blend::Add);
  }
}

}  // namespace artgen
