/*
 * Paints a fighter's head in profile in two passes: behind() lays down what streams from the back
 * and has to come first, then head() covers the roots with neck, skull, face, hair and headgear.
 * The constructor fixes a frame made of centre, up, forward and radius, and at() turns
 * head-relative numbers into points of the figure, so one set of numbers serves different sizes
 * and tilts. Layering comes from paint order alone, as later parts lie over earlier ones. The
 * build picks the pieces and the pose picks the expression.
 */
#include "HeadPainter.h"

#include <vector>

#include "Cloth.h"

namespace artgen {

// The head's placement is copied here once, so a later change to the skeleton is not picked up.
// The figure itself is kept by reference and must outlive the painter.
HeadPainter::HeadPainter(const Figure& figure)
    : f_(figure),
      c_(figure.skeleton.head),
      up_(figure.skeleton.headDir()),
      fwd_(Vec2::fromAngle(figure.skeleton.headAngle - 90.0f)),
      r_(figure.body().headRadius) {}

// With a radius of 20, at(0.5, -1) lies 10 units in front of the centre and 20 below it, measured
// along the head's own tilted axes.
Vec2 HeadPainter::at(float forward, float upward) const {
  return c_ + fwd_ * (forward * r_) + up_ * (upward * r_);
}

// Jaw and nose melt into the round skull, so one closed outline results. The nose sets the front
// edge: 0.97 + 0.16 gives about 1.13 radii. Mask and headband are cut from this shape, so a change
// here moves them too.
Shape HeadPainter::skull() const {
  const Shape jaw = Shape::circle(at(0.36f, -0.4f), r_ * 0.6f);
  const Shape nose = Shape::circle(at(0.97f, -0.05f), r_ * 0.16f);
  return Shape::circle(c_, r_).blended(jaw, r_ * 0.3f).blended(nose, r_ * 0.12f);
}

void HeadPainter::behind() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const float phase = f_.pose().wind * 0.9f;
  const Vec2 trail = f_.trailing();
  switch (f_.build.headgear) {
    case Headgear::Headband: {
      const Vec2 knot = at(-0.88f, 0.38f);
      const Material m = Material::of(c.accent);
      ink.part(Cloth::tail(knot, (trail + up_ * 0.1f).normalized(), r_ * 2.4f, r_ * 0.2f,
                           r_ * 0.09f, r_ * 0.35f, phase, 20.0f),
               m, 0.5f);
      ink.part(Cloth::tail(knot, (trail - up_ * 0.25f).normalized(), r_ * 1.9f, r_ * 0.18f,
                           r_ * 0.08f, r_ * 0.3f, phase + 0.4f, -15.0f),
               m.behind(), 0.5f);
      break;
    }
    // The knot that headgear() paints later sits almost on the root of the tail, (-0.95, 0.22)
    // against (-0.92, 0.2), and hides where the cloth starts. Move both together.
    case Headgear::Bandana:
      ink.part(Cloth::tail(at(-0.92f, 0.2f), (trail - up_ * 0.3f).normalized(), r_ * 1.1f,
                           r_ * 0.22f, r_ * 0.1f, r_ * 0.2f, phase),
               Material::of(c.accent), 0.5f);
      break;
    // Only the far horn belongs behind the head. Its root is about 0.82 radii from the dome's
    // centre, inside the dome's 1.12, so the helm covers the joint.
    case Headgear::HornedHelm: {
      const Shape farHorn =
          Shape::stroke({at(-0.7f, 0.62f), at(-0.25f, 1.05f), at(0.2f, 1.55f), at(0.22f, 2.15f)},
                        {r_ * 0.4f, r_ * 0.3f, r_ * 0.18f, r_ * 0.05f});
      ink.part(farHorn, Material::of(c.trim).behind(0.3f), 0.8f);
      break;
    }
    case Headgear::CraneCrest:
      for (int k = 0; k < 2; ++k) {
        // The second plume leans further back and is shorter: for k = 1 the up share falls from 1
        // to 0.65, the backward share grows from 0.9 to 1.2 and the length drops from 2.8 to 2.2
        // radii.
        const Vec2 plume =
            (up_ * (1.0f - 0.35f * k) - fwd_ * (0.9f + 0.3f * k) + trail * 0.4f).normalized();
        ink.part(Cloth::tail(at(-0.35f, 0.95f), plume, r_ * (2.8f - 0.6f * k), r_ * 0.3f,
                             r_ * 0.06f, r_ * 0.2f, phase + 0.3f * k, -12.0f),
                 Material::of(c.trim), 0.6f);
      }
      break;
    case Headgear::Hood:
      ink.part(Cloth::tail(at(-0.9f, -0.2f), (trail - up_ * 0.2f).normalized(), r_ * 1.4f,
                           r_ * 0.7f, r_ * 0.3f, r_ * 0.2f, phase),
               Material::of(c.top), 1.0f);
      break;
    default:
      break;
  }
  // Hair is tested apart from the switch, so a ponytail can stream out together with the cloth of
  // any headgear.
  if (f_.build.hair == Hair::Ponytail) {
    ink.part(Cloth::tail(at(-0.62f, 0.62f), (trail * 1.0f - up_ * 0.1f).normalized(), r_ * 2.6f,
                         r_ * 0.34f, r_ * 0.08f, r_ * 0.3f, phase + 0.2f, -25.0f),
             Material::of(c.hair), 0.6f);
  }
}

void HeadPainter::head() {
  const Palette& c = f_.colors();
  const Skeleton& k = f_.skeleton;
  Inker& ink = f_.inker;
  const Proportions& b = f_.body();
  const Material skin = Material::of(c.skin);
  // The neck starts a little way down the spine and ends 0.4 radii below the head's centre, so its
  // upper end stays buried in the skull when the head tilts.
  const Vec2 neckBase = k.neck - k.spineDir() * (b.shoulderRadius * 0.3f);
  ink.part(Shape::capsule(neckBase, c_ - up_ * (r_ * 0.4f), r_ * 0.42f, r_ * 0.36f), skin, 0.8f);
  // A hood replaces the whole head: returning here means that beard, mask, hair cap and the usual
  // eyes are ignored for this headgear.
  if (f_.build.headgear == Headgear::Hood) {
    hood();
    return;
  }
  ink.part(skull(), skin, 1.6f);
  // The lower edge of the helm's dome passes about 0.07 radii above the centre here and would cut
  // across the ear, so the ear is left out.
  if (f_.build.headgear != Headgear::HornedHelm) {
    const Shape ear =
        Shape::ellipse(at(-0.14f, -0.05f), {r_ * 0.2f, r_ * 0.27f}, f_.skeleton.headAngle - 90.0f);
    ink.part(ear, skin, 0.5f);
  }
  face();
  hair();
  headgear();
}

void HeadPainter::face() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  if (f_.build.beard) {
    const Shape beard = Shape::polygon({at(0.15f, -0.5f), at(0.55f, -0.58f), at(0.98f, -0.55f),
                                        at(0.8f, -1.1f), at(0.45f, -1.3f), at(0.15f, -0.9f)},
                                       r_ * 0.08f);
    ink.part(beard, Material::of(c.hair), 0.7f);
  }
  if (f_.build.mask) {
    // The two points run from front to back, which keeps the side below the line. The hair and
    // bandana cuts run from back to front and keep the side above, so swapping the points would
    // flip the side.
    const Shape cloth = skull().grown(0.6f) & Shape::halfPlane(at(1.4f, -0.1f), at(-0.5f, -0.42f),
                                                               skull().bounds().grown(2.0f));
    ink.part(cloth, Material::of(c.accent), 0.8f);
  }
  eyes();
  // The two tests exclude each other, so the mouth is drawn at most once. A closed mouth is lost
  // in a beard, while an open one is still painted on top of it.
  if (!f_.build.mask && !f_.build.beard) mouth();
  if (f_.build.beard && (f_.pose().face == Face::Shout || f_.pose().face == Face::Hurt)) mouth();
}

void HeadPainter::eyes() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  Canvas& canvas = ink.canvas();
  const float angle = f_.skeleton.headAngle - 90.0f;
  const Vec2 eye = at(0.55f, 0.12f);
  const Face face = f_.pose().face;
  // The cross uses plain x and y offsets instead of at(), so it stays upright however the head
  // lies. The early return leaves out the brow as well.
  if (face == Face::Out) {
    const float e = r_ * 0.16f;
    ink.line(eye + Vec2{-e, -e}, eye + Vec2{e, e}, 2.0f, 2.0f);
    ink.line(eye + Vec2{-e, e}, eye + Vec2{e, -e}, 2.0f, 2.0f);
    return;
  }
  // Two strokes meeting at (0.68, 0.1) make a squeezed eye that points forward. It brings its own
  // brow, raised at the front, and returns before the shared one.
  if (face == Face::Hurt) {
    ink.line(at(0.4f, 0.22f), at(0.68f, 0.1f), 2.0f, 1.6f);
    ink.line(at(0.68f, 0.1f), at(0.42f, 0.0f), 1.6f, 2.0f);
    ink.line(at(0.32f, 0.36f), at(0.76f, 0.44f), 2.2f, 1.4f);
    return;
  }
  if (f_.build.glowEyes) {
    canvas.fill(Shape::circle(eye, r_ * 0.55f), c.glow.withAlpha(0.35f), r_ * 0.45f, Blend::Add);
    canvas.fill(Shape::ellipse(eye, {r_ * 0.2f, r_ * 0.09f}, angle - 12.0f), c.glow);
    canvas.fill(Shape::ellipse(eye, {r_ * 0.12f, r_ * 0.05f}, angle - 12.0f), Color{1, 1, 1, 1});
  } else {
    ink.flat(Shape::ellipse(eye, {r_ * 0.16f, r_ * 0.13f}, angle), Color{0.97f, 0.95f, 0.9f, 1.0f});
    // The iris sits 0.05 radii forward for a look ahead; 0.05 + 0.09 = 0.14 still fits the 0.16
    // half-width of the white.
    ink.flat(Shape::ellipse(eye + fwd_ * (r_ * 0.05f), {r_ * 0.09f, r_ * 0.12f}, angle), c.eye);
  }
  // An angry brow drops towards the nose, from 0.42 to 0.28, while a calm one stays level at 0.36.
  if (face == Face::Fierce || face == Face::Shout) {
    ink.line(at(0.28f, 0.42f), at(0.82f, 0.28f), 3.0f * f_.scale(), 2.2f * f_.scale());
  } else {
    ink.line(at(0.3f, 0.36f), at(0.78f, 0.36f), 2.2f * f_.scale(), 1.8f * f_.scale());
  }
}

void HeadPainter::mouth() {
  Inker& ink = f_.inker;
  const Face face = f_.pose().face;
  if (face == Face::Shout || face == Face::Hurt) {
    // The angle lacks the 90 degrees taken off for the eye, so the longer radius runs up and down
    // and the mouth opens tall.
    const Shape open =
        Shape::ellipse(at(0.7f, -0.46f), {r_ * 0.18f, r_ * 0.15f}, f_.skeleton.headAngle);
    ink.flat(open.grown(1.0f), ink.style().ink);
    ink.flat(open, Color::hex(0x7a1c1c));
    return;
  }
  ink.line(at(0.62f, -0.45f), at(0.86f, -0.4f), 1.6f, 1.2f);
}

void HeadPainter::hair() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Hair hair = f_.build.hair;
  if (hair == Hair::None) return;
  const Material m = Material::of(c.hair, 0.3f, 0.25f);
  // The slanting cut runs from the nape to the brow and leaves the face free: at 0.55 forward it
  // passes about 0.57 up, well above the eye at 0.12.
  const Shape cap =
      Shape::circle(at(-0.04f, 0.06f), r_ * 1.07f) &
      Shape::halfPlane(at(-0.42f, -0.95f), at(0.62f, 0.68f), skull().bounds().grown(r_));
  ink.part(cap, m, 1.0f);
  switch (hair) {
    case Hair::Topknot:
      ink.part(Shape::circle(at(-0.25f, 1.1f), r_ * 0.34f), m, 0.5f);
      ink.part(Shape::box(at(-0.2f, 0.88f), {r_ * 0.26f, r_ * 0.1f}, f_.skeleton.headAngle - 100.0f,
                          1.0f),
               Material::of(c.accent), 0.3f);
      break;
    case Hair::Bun:
      ink.part(Shape::circle(at(-0.82f, 0.52f), r_ * 0.42f), m, 0.6f);
      ink.line(at(-1.3f, 0.75f), at(-0.3f, 0.35f), 1.8f, 1.4f);
      break;
    case Hair::Crest: {
      // Tips and notches alternate. The notches at (-0.2, 1.0) and (-0.75, 0.8) lie within the
      // cap's radius of 1.07, so the spikes grow out of the hair without a gap.
      std::vector<Vec2> spikes = {at(0.6f, 0.75f),   at(-0.1f, 1.45f), at(-0.2f, 1.0f),
                                  at(-0.85f, 1.35f), at(-0.75f, 0.8f), at(-1.4f, 0.9f),
                                  at(-0.95f, 0.25f)};
      ink.part(Shape::polygon(spikes, 0.6f), m, 0.6f);
      break;
    }
    default:
      break;
  }
}

void HeadPainter::headgear() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  switch (f_.build.headgear) {
    case Headgear::Headband: {
      // Cutting the band from the skull makes its ends follow the head. The box reaches 1.4 radii
      // to each side, more than the nose's 1.13, so the skull alone limits the length.
      const Shape band = skull().grown(0.8f) & Shape::box(at(0.05f, 0.4f), {r_ * 1.4f, r_ * 0.16f},
                                                          f_.skeleton.headAngle - 97.0f);
      ink.part(band, Material::of(c.accent), 0.4f);
      ink.part(Shape::circle(at(-0.9f, 0.38f), r_ * 0.2f), Material::of(c.accent), 0.3f);
      break;
    }
    case Headgear::Bandana: {
      const Shape cap =
          Shape::circle(at(-0.03f, 0.08f), r_ * 1.1f) &
          Shape::halfPlane(at(-0.9f, -0.3f), at(1.1f, 0.32f), skull().bounds().grown(r_));
      ink.part(cap, Material::of(c.accent), 1.0f);
      ink.part(Shape::circle(at(-0.95f, 0.22f), r_ * 0.24f), Material::of(c.accent), 0.3f);
      break;
    }
    case Headgear::StrawHat:
      strawHat();
      break;
    case Headgear::HornedHelm:
      hornedHelm();
      break;
    case Headgear::Crown:
      crown();
      break;
    case Headgear::CraneCrest:
      craneCrest();
      break;
    default:
      break;
  }
}

void HeadPainter::strawHat() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  // The underside rises in the middle so that the brim clears the eye: at 0.55 forward it lies
  // about 0.38 up.
  const Shape hat =
      Shape::polygon({at(-2.05f, 0.28f), at(-0.2f, 1.5f), at(0.15f, 1.55f), at(2.1f, 0.42f),
                      at(1.9f, 0.2f), at(0.0f, 0.45f), at(-1.9f, 0.08f)},
                     r_ * 0.06f);
  const Material straw = Material::of(c.wood.lighter(0.35f));
  ink.part(hat, straw, 1.2f);
  for (float t : {-1.2f, -0.5f, 0.35f, 1.1f}) {
    ink.line(at(0.0f, 1.45f), at(t * 1.45f, 0.35f + 0.04f * t), 0.9f, 0.6f);
  }
  ink.inlay(
      hat & Shape::box(at(0.0f, 0.62f), {r_ * 1.0f, r_ * 0.1f}, f_.skeleton.headAngle - 93.0f),
      Material::of(c.accent), 0.3f);
}

void HeadPainter::hornedHelm() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Shape dome =
      Shape::circle(at(-0.05f, 0.12f), r_ * 1.12f) &
      Shape::halfPlane(at(-1.4f, -0.2f), at(1.4f, 0.4f), skull().bounds().grown(r_ * 2.0f));
  const Material iron = Material::of(c.metal);
  ink.part(dome, iron, 1.6f);
  ink.inlay(dome & Shape::capsule(at(-1.2f, 0.05f), at(1.2f, 0.3f), r_ * 0.14f),
            Material::of(c.accent), 0.4f);
  // Neck guard at the back and a short nose bar.
  ink.part(Shape::polygon({at(-1.05f, 0.1f), at(-0.35f, 0.0f), at(-0.4f, -0.75f), at(-1.0f, -0.6f)},
                          1.0f),
           iron, 0.8f);
  ink.part(Shape::capsule(at(0.88f, 0.4f), at(0.98f, 0.0f), r_ * 0.1f), iron, 0.4f);
  const std::vector<Vec2> hornLine = {at(-0.3f, 0.55f), at(0.5f, 0.95f), at(1.15f, 1.45f),
                                      at(1.25f, 2.15f)};
  const Shape horn = Shape::stroke(hornLine, {r_ * 0.46f, r_ * 0.36f, r_ * 0.22f, r_ * 0.06f});
  ink.part(horn, Material::of(c.trim), 1.0f);
  // The rings follow the straight line from the first to the third horn point, which stays close
  // to the curve. At t = 0.25, 0.47 and 0.69 their half-widths are 0.38, 0.30 and 0.22 radii,
  // narrowing with the horn.
  for (int i = 0; i < 3; ++i) {
    const float t = 0.25f + 0.22f * static_cast<float>(i);
    const Vec2 p = lerp(hornLine[0], hornLine[2], t);
    const Vec2 across =
        (hornLine[2] - hornLine[0]).normalized().perp() * (r_ * (0.38f - 0.08f * i));
    ink.line(p + across, p - across, 0.9f, 0.9f);
  }
  ink.part(Shape::circle(at(-0.3f, 0.55f), r_ * 0.26f), Material::of(c.metal), 0.3f);
}

void HeadPainter::crown() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Material gold = Material::of(c.metal);
  // The base corners lie about 0.97 and 0.95 radii from the centre, just inside the skull, so the
  // crown sits on the head without a gap.
  const Shape band =
      Shape::polygon({at(-0.75f, 0.62f), at(-0.95f, 1.25f), at(-0.5f, 0.98f), at(-0.1f, 1.55f),
                      at(0.3f, 0.98f), at(0.72f, 1.3f), at(0.62f, 0.72f)},
                     r_ * 0.06f);
  ink.part(band, gold, 0.8f);
  ink.part(Shape::circle(at(-0.1f, 0.95f), r_ * 0.16f), Material::of(c.accent), 0.3f);
  // Hairpin tassels hanging from the back.
  ink.part(Shape::capsule(at(-0.9f, 0.8f), at(-1.05f, -0.2f), r_ * 0.06f), gold, 0.2f);
  ink.part(Shape::circle(at(-1.07f, -0.28f), r_ * 0.13f), Material::of(c.accent), 0.2f);
}

void HeadPainter::craneCrest() {
  const Palette& c = f_.colors();
  // This cap hides the roots of both plumes, which behind() starts at (-0.35, 0.95).
  f_.inker.part(
      Shape::ellipse(at(-0.1f, 0.88f), {r_ * 0.6f, r_ * 0.34f}, f_.skeleton.headAngle - 100.0f),
      Material::of(c.top), 0.6f);
}

void HeadPainter::hood() {
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Material cloth = Material::of(c.top);
  const Shape hoodShape = Shape::circle(at(-0.12f, 0.12f), r_ * 1.36f)
                              .blended(Shape::circle(at(-0.35f, -0.75f), r_ * 1.05f), r_ * 0.5f)
                              .blended(Shape::circle(at(0.42f, 1.05f), r_ * 0.42f), r_ * 0.3f);
  ink.part(hoodShape, cloth, 2.0f);
  const Shape opening =
      Shape::ellipse(at(0.5f, -0.08f), {r_ * 0.62f, r_ * 0.82f}, f_.skeleton.headAngle - 98.0f);
  ink.flat(opening.grown(1.0f), ink.style().ink);
  ink.flat(opening, Color::hex(0x120c18));
  // A fold line across the hood.
  ink.line(at(-0.6f, 0.95f), at(-0.2f, -0.9f), 1.2f, 0.5f);
  Canvas& canvas = ink.canvas();
  const Face face = f_.pose().face;
  if (face == Face::Out) return;
  // Both eyes show in the dark opening, unlike in the profile face, and they glow whatever
  // glowEyes says. Hurt narrows them from 0.09 to 0.05 radii; Out has already returned and leaves
  // the hood dark.
  for (float dx : {0.42f, 0.78f}) {
    const Vec2 e = at(dx, 0.05f);
    const float w = face == Face::Hurt ? 0.05f : 0.09f;
    canvas.fill(Shape::circle(e, r_ * 0.42f), c.glow.withAlpha(0.3f), r_ * 0.4f, Blend::Add);
    canvas.fill(Shape::ellipse(e, {r_ * 0.14f, r_ * w}, f_.skeleton.headAngle - 105.0f), c.glow);
  }
}

}  // namespace artgen
