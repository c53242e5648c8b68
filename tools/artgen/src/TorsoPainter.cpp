/*
 * Inks the middle of a fighter over its posed skeleton, from the hips and chest to the sash, skirt
 * and shoulder plates. Points are laid out along the spine and forward directions, with sizes
 * taken from the body's proportions or the drawing scale, so the clothes follow the lean and the
 * facing. trunk() builds the torso shape once and hands it to chestDetails() and sash(), which
 * clip their parts to it. sashEnds(), skirt() and shoulderPlate() are separate passes whose place
 * in the drawing order is the caller's choice, and each returns early for builds that do without
 * it.
 */
#include "TorsoPainter.h"

#include <cmath>
#include <vector>

#include "Cloth.h"

namespace artgen {

// The common anchor of the torso, sash, knot and skirt, 14% of the torso length above the pelvis;
// moving it moves them all together.
Vec2 TorsoPainter::waist() const {
  return f_.skeleton.pelvis + f_.skeleton.spineDir() * (f_.body().torso * 0.14f);
}

Shape TorsoPainter::torsoShape() const {
  const Proportions& b = f_.body();
  const Skeleton& k = f_.skeleton;
  const Vec2 up = k.spineDir();
  const Vec2 fwd = f_.forward();
  // Set 0.55 chest radii below the neck, so the rounded top of the capsule rises about 0.45 radii
  // past it.
  const Vec2 chest = k.neck - up * (b.chestRadius * 0.55f) + fwd * (b.chestRadius * 0.08f);
  Shape t = Shape::capsule(waist(), chest, b.waistRadius, b.chestRadius);
  if (f_.build.belly) {
    // The belly sits 30% of the way up from waist to chest. Pushed 0.35 waist radii forward with a
    // radius of 1.12, it reaches about 1.47 waist radii ahead of that line.
    const Vec2 belly = lerp(waist(), chest, 0.3f) + fwd * (b.waistRadius * 0.35f);
    t = t.blended(Shape::circle(belly, b.waistRadius * 1.12f), 4.0f * f_.scale());
  }
  return t;
}

void TorsoPainter::trunk() {
  const Proportions& b = f_.body();
  const Palette& c = f_.colors();
  const Skeleton& k = f_.skeleton;
  Inker& ink = f_.inker;
  // Seat of the trousers under the jacket.
  ink.part(Shape::circle(k.pelvis, b.hipRadius), Material::of(c.pants), 1.2f);
  const Shape torso = torsoShape();
  // A bare chest changes only the colour here; the silhouette is the same as for a jacket.
  const Color skinOrCloth = f_.build.bareChest ? c.skin : c.top;
  ink.part(torso, Material::of(skinOrCloth), 2.0f);
  chestDetails(torso);
  sash(torso);
}

void TorsoPainter::chestDetails(const Shape& torso) {
  const Proportions& b = f_.body();
  const Palette& c = f_.colors();
  const Skeleton& k = f_.skeleton;
  Inker& ink = f_.inker;
  const Vec2 up = k.spineDir();
  const Vec2 fwd = f_.forward();
  const float s = f_.scale();
  // A landmark for the details only, lower than the chest point in torsoShape() (0.7 radii under
  // the neck, not 0.55), so changing one does not move the other.
  const Vec2 chest = k.neck - up * (b.chestRadius * 0.7f);
  if (f_.build.bareChest) {
    // Pectoral and belly lines.
    ink.line(chest + fwd * (b.chestRadius * 0.1f),
             chest + fwd * (b.chestRadius * 0.8f) - up * 4.0f * s, 1.4f, 0.6f);
    ink.line(chest - up * (b.chestRadius * 0.7f) + fwd * (b.chestRadius * 0.45f),
             chest - up * (b.chestRadius * 1.3f) + fwd * (b.chestRadius * 0.55f), 1.0f, 0.5f);
  } else {
    // A crossed collar: the trim runs from the neck down to the front of the waist.
    const Vec2 nape = k.neck - up * (2.0f * s) - fwd * (b.chestRadius * 0.2f);
    const Vec2 throat = k.neck - up * (3.0f * s) + fwd * (b.chestRadius * 0.55f);
    const Vec2 cross = chest - up * (b.chestRadius * 0.5f) + fwd * (b.chestRadius * 0.62f);
    // Two capsules meet at the throat, making one bent strip that narrows towards the crossing
    // point.
    const Shape collar =
        Shape::capsule(nape, throat, 3.4f * s) | Shape::capsule(throat, cross, 3.0f * s, 2.4f * s);
    const Shape vee = Shape::polygon(
        {throat - fwd * (2.0f * s), cross, throat + fwd * (3.0f * s) - up * (1.0f * s)});
    // The skin goes on before the collar so that the trim covers its edge; cutting it with the
    // torso keeps it inside the silhouette.
    ink.flat(vee & torso, Material::of(c.skin).shadow);
    ink.inlay(collar & torso.grown(-0.5f), Material::of(c.trim), 0.5f);
    ink.line(throat, cross, 0.9f, 0.6f);
  }
  // Stands outside the choice above, so the plate goes over bare skin and jacket alike, and hides
  // what it covers.
  if (f_.build.armour) {
    const Vec2 centre = chest - up * (b.chestRadius * 0.35f) + fwd * (b.chestRadius * 0.2f);
    // Taking 90 from the spine angle turns the box with the body: an upright spine at 90 gives no
    // turn, a lean to 70 gives -20. The shrunken torso keeps the plate inside the body's edge.
    const Shape plate = Shape::box(centre, {b.chestRadius * 0.8f, b.chestRadius * 0.72f},
                                   k.spineAngle - 90.0f, b.chestRadius * 0.35f) &
                        torso.grown(-1.0f);
    ink.part(plate, Material::of(c.metal), 1.5f);
    // The step of 2 skips the middle, leaving one rivet behind the centre and one ahead.
    for (int i = -1; i <= 1; i += 2) {
      const Vec2 rivet = centre + fwd * (b.chestRadius * 0.45f * i) + up * (b.chestRadius * 0.4f);
      ink.part(Shape::circle(rivet, 1.6f * s), Material::of(c.accent), 0.3f);
    }
    ink.line(centre - up * (b.chestRadius * 0.55f), centre + up * (b.chestRadius * 0.5f), 1.0f,
             1.0f);
  }
  if (f_.build.prop == Prop::Beads) {
    // Prayer beads over the chest.
    const Vec2 a = k.neck - up * (2.0f * s) - fwd * (b.chestRadius * 0.3f);
    const Vec2 m = chest - up * (b.chestRadius * 0.6f) + fwd * (b.chestRadius * 0.45f);
    for (int i = 0; i <= 7; ++i) {
      const float t = static_cast<float>(i) / 7.0f;
      // The sine bows the string forward between its fixed ends: nothing at t = 0 and 1, and about
      // 2.3 * s at the third bead, where t is 2/7.
      const Vec2 p = lerp(a, m, t) + fwd * (std::sin(t * kPi) * 3.0f * s);
      // The last bead is larger and ends the string.
      ink.part(Shape::circle(p, (i == 7 ? 3.0f : 2.1f) * s), Material::of(c.wood), 0.3f);
    }
  }
}

void TorsoPainter::sash(const Shape& torso) {
  const Proportions& b = f_.body();
  const Skeleton& k = f_.skeleton;
  const float s = f_.scale();
  const Vec2 centre = waist() + k.spineDir() * (b.waistRadius * 0.35f);
  // Cutting the band with the torso grown by 0.8 makes it follow the body's outline while standing
  // slightly proud of it.
  const Shape band =
      Shape::box(centre, {b.chestRadius * 1.6f, 4.5f * s}, k.spineAngle - 90.0f, 1.0f) &
      torso.grown(0.8f);
  f_.inker.part(band, Material::of(f_.colors().sash), 0.5f);
}

void TorsoPainter::sashEnds() {
  // Armoured fighters get no loose ends, though sash() still gives them the band.
  if (f_.build.armour) return;
  const Proportions& b = f_.body();
  const Skeleton& k = f_.skeleton;
  const float s = f_.scale();
  // Uses the same 0.35 rise as the band in sash(), so the knot stays on it; change both together.
  const Vec2 knot =
      waist() + k.spineDir() * (b.waistRadius * 0.35f) - f_.forward() * (b.waistRadius * 0.85f);
  // The added vector pulls the ends downwards, and normalizing leaves their length to the tail()
  // arguments alone.
  const Vec2 dir = (f_.trailing() + Vec2{-0.1f, -0.5f}).normalized();
  const Material m = Material::of(f_.colors().sash);
  // Wind and mirroring shift the wave, so spinning frames differ: wind 0.6 on a mirrored pose
  // gives 0.42 + 0.5 = 0.92. The second end runs 0.3 ahead so the two do not move as one.
  const float phase = f_.pose().wind * 0.7f + (f_.pose().mirrored ? 0.5f : 0.0f);
  f_.inker.part(Cloth::tail(knot, dir, 24.0f * s, 3.6f * s, 2.4f * s, 3.0f * s, phase), m, 0.5f);
  f_.inker.part(Cloth::tail(knot, (dir + Vec2{-0.4f, 0.1f}).normalized(), 19.0f * s, 3.2f * s,
                            2.0f * s, 2.5f * s, phase + 0.3f),
                m.behind(), 0.5f);
  // Drawn last to cover the roots of both ends.
  f_.inker.part(Shape::circle(knot, 4.2f * s), m, 0.5f);
}

void TorsoPainter::skirt() {
  const int robe = f_.build.robe;
  if (robe == 0) return;
  const Proportions& b = f_.body();
  const Skeleton& k = f_.skeleton;
  const float s = f_.scale();
  const Vec2 fwd = f_.forward();
  const Vec2 up = k.spineDir();
  // A robe of 1 hangs halfway down the legs; any other nonzero value reaches 0.93 of the way.
  const float reach = robe == 1 ? 0.5f : 0.93f;
  const Limb& fl = k.frontLeg;
  const Limb& bl = k.backLeg;
  // Each side of the hem follows its own leg, so a wide stride spreads the skirt. Only the back
  // side is also carried by the wind.
  const Vec2 hemF = Cloth::along(fl.root, fl.mid, fl.end, reach) + fwd * (7.0f * s);
  const Vec2 hemB = Cloth::along(bl.root, bl.mid, bl.end, reach) - fwd * (8.0f * s) +
                    f_.trailing() * (6.0f * s * f_.pose().wind);
  const Vec2 w = waist() + up * (b.waistRadius * 0.4f);
  const Vec2 waistF = w + fwd * (b.waistRadius * 1.05f);
  const Vec2 waistB = w - fwd * (b.waistRadius * 1.1f);
  // Lifted along the spine so the hem arches between the legs instead of running straight.
  const Vec2 midHem = lerp(hemF, hemB, 0.5f) - up * (3.0f * s);
  // The points run round the edge in order; swapping two would make the outline cross itself.
  const Shape skirtShape = Shape::polygon({waistB, waistF, hemF, midHem, hemB}, 2.0f * s);
  const Color cloth = f_.colors().top;
  f_.inker.part(skirtShape, Material::of(cloth), 2.0f);
  // Trim along the hem and a fold line down the middle.
  f_.inker.inlay(skirtShape & (Shape::capsule(hemB, midHem, 4.0f * s) |
                               Shape::capsule(midHem, hemF, 4.0f * s)),
                 Material::of(f_.colors().trim), 0.4f);
  f_.inker.line(lerp(waistF, waistB, 0.45f), lerp(midHem, hemF, 0.3f), 1.0f, 0.5f);
}

void TorsoPainter::shoulderPlate(const Limb& arm, bool far) {
  if (!f_.build.armour) return;
  const Proportions& b = f_.body();
  const float s = f_.scale();
  const Vec2 dir = (arm.mid - arm.root).normalized();
  const float angle = angleOf(dir);
  // The second offset is not turned with the arm, so the plate is raised on the picture even when
  // the arm points elsewhere.
  const Vec2 c = arm.root + dir * (b.upperArm * 0.12f) + Vec2{0.0f, 2.0f * s};
  const Shape dome = Shape::ellipse(c, {b.upperArm * 0.5f, b.shoulderRadius * 1.45f}, angle);
  // The box is shifted back towards the shoulder, so it cuts off the dome's elbow end and leaves a
  // straight rim there.
  const Shape plate = dome & Shape::box(c - dir * (b.upperArm * 0.3f),
                                        {b.upperArm * 0.62f, b.shoulderRadius * 2.0f}, angle);
  Material iron = Material::of(f_.colors().metal);
  if (far) iron = iron.behind();
  f_.inker.part(plate, iron, 1.6f);
  // Two ridges across the plate, at 12% and 30% of the upper arm past its centre; they need to
  // stay short of the cut rim.
  for (float t : {0.12f, 0.3f}) {
    const Vec2 p = c + dir * (b.upperArm * t);
    const Vec2 across = dir.perp() * (b.shoulderRadius * 1.3f);
    f_.inker.line(p + across, p - across, 1.1f, 1.1f);
  }
  f_.inker.part(Shape::circle(c - dir * (b.upperArm * 0.08f), 2.2f * s),
                Material::of(f_.colors().accent), 0.3f);
}

}  // namespace artgen
