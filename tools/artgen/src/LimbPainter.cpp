/*
 * Builds arms and legs from capsules, circles, boxes and polygons, handing each finished shape to
 * the figure's inker with a material that tone() derives from the palette. Parts go down in call
 * order and later ones cover earlier ones, so the sequence inside arm() and leg() is the stacking
 * order from the root joint out to the tip. arm() finishes with the optional wide cuff, the
 * caller's callback and then hand(); leg() finishes with shoe(). Sizes come from the figure's
 * proportions, with fixed extras multiplied by its scale so that they grow with the body.
 */
#include "LimbPainter.h"

#include <cmath>
#include <vector>

namespace artgen {

// The shadow and light tones are derived from the near colour first, and behind() then shades all
// three by its default 0.18, so a far limb keeps its contrast while turning darker as a whole.
Material LimbPainter::tone(Color c, bool far) const {
  const Material m = Material::of(c);
  return far ? m.behind() : m;
}

// Sleeve value 0 means a bare arm, 1 a sleeved upper arm with a rolled cuff, and 2 a sleeve to the
// wrist with a wide cuff. The skin material is toned once here and passed on, which is why hand()
// takes no far flag.
void LimbPainter::arm(const Limb& l, HandShape handShape, bool far,
                      const std::function<void()>& beforeHand) {
  const Proportions& b = f_.body();
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Material skin = tone(c.skin, far);
  const Material cloth = tone(c.top, far);
  const int sleeves = f_.build.sleeves;

  const Shape upper = Shape::capsule(l.root, l.mid, b.upperArmRadius, b.elbowRadius) |
                      Shape::circle(l.root, b.shoulderRadius);
  if (sleeves == 0) {
    ink.part(upper, skin, 1.2f);
  } else {
    ink.part(upper.grown(1.5f * f_.scale()), cloth, 1.2f);
  }
  // The forearm starts 2% wider than the upper arm ends, so it covers the joint at the elbow.
  const Shape fore = Shape::capsule(l.mid, l.end, b.elbowRadius * 1.02f, b.wristRadius);
  if (sleeves == 2) {
    ink.part(fore.grown(1.8f * f_.scale()), cloth, 1.1f);
  } else {
    ink.part(fore, skin, 1.0f);
    if (sleeves == 1) {
      // A rolled cuff just past the elbow.
      const Vec2 cuff = lerp(l.mid, l.end, 0.12f);
      ink.part(Shape::capsule(l.mid, cuff, b.elbowRadius + 2.2f * f_.scale()), tone(c.trim, far),
               0.6f);
    }
  }
  // Metal takes precedence and is drawn even over a full sleeve. Cloth wraps appear only when
  // there is no metal and the forearm is bare.
  if (f_.build.bracers || f_.build.armour) {
    const Vec2 a = lerp(l.mid, l.end, 0.42f);
    const Vec2 e = lerp(l.mid, l.end, 0.96f);
    ink.part(
        Shape::capsule(a, e, b.wristRadius + 2.6f * f_.scale(), b.wristRadius + 2.0f * f_.scale()),
        tone(c.metal, far), 0.8f);
  } else if (sleeves != 2) {
    const Vec2 a = lerp(l.mid, l.end, 0.62f);
    ink.part(Shape::capsule(a, l.end, b.wristRadius + 1.0f * f_.scale()), tone(c.wraps, far), 0.6f);
  }
  if (sleeves == 2) wideCuff(l, far);
  // An empty std::function tests false and would throw if called, so callers with nothing to hold
  // may pass one.
  if (beforeHand) beforeHand();
  hand(l, handShape, skin);
}

void LimbPainter::wideCuff(const Limb& l, bool far) {
  const Proportions& b = f_.body();
  const Vec2 dir = Vec2::fromAngle(l.tipAngle);
  const Vec2 side = dir.perp();
  const float w = b.wristRadius * 2.1f;
  // The cuff starts 3 units behind the wrist and opens 4 units further on, so it ends 1 unit past
  // it. With a wrist radius of 4, w is 8.4 and the half-width flares from 5.88 to 8.4. The points
  // run round the edge in order, which keeps the polygon from crossing itself.
  const Vec2 base = l.end - dir * (3.0f * f_.scale());
  const std::vector<Vec2> pts = {
      base + side * (w * 0.7f), base + dir * (4.0f * f_.scale()) + side * w,
      base + dir * (4.0f * f_.scale()) - side * w, base - side * (w * 0.7f)};
  f_.inker.part(Shape::polygon(pts, 1.0f), tone(f_.colors().trim, far), 0.6f);
}

// Expects skin to be toned for near or far already. A fist is drawn and returned early; the other
// shapes share the open-hand drawing below.
void LimbPainter::hand(const Limb& l, HandShape handShape, const Material& skin) {
  const Proportions& b = f_.body();
  Inker& ink = f_.inker;
  const Vec2 dir = Vec2::fromAngle(l.tipAngle);
  const Vec2 side = dir.perp();
  if (handShape == HandShape::Fist) {
    const Shape fist =
        Shape::box(l.tip, {b.hand * 1.0f, b.hand * 0.92f}, l.tipAngle, b.hand * 0.55f);
    ink.part(fist, skin, 0.7f);
    // Knuckle crease and thumb.
    ink.line(l.tip + dir * (b.hand * 0.35f) + side * (b.hand * 0.6f),
             l.tip + dir * (b.hand * 0.35f) - side * (b.hand * 0.5f), 1.2f, 1.0f);
    return;
  }
  // Spread scales only sizes across the hand, so an open hand gets wider but no longer.
  const float spread = handShape == HandShape::Open ? 1.25f : 1.0f;
  const Vec2 c = l.tip + dir * (b.hand * 0.35f);
  const Shape palm = Shape::ellipse(c, {b.hand * 1.15f, b.hand * 0.85f * spread}, l.tipAngle);
  const Shape fingers =
      Shape::box(c + dir * (b.hand * 0.95f), {b.hand * 0.7f, b.hand * 0.7f * spread}, l.tipAngle,
                 b.hand * 0.45f);
  const Shape thumb =
      Shape::capsule(c + side * (b.hand * 0.5f),
                     c + side * (b.hand * 1.05f * spread) + dir * (b.hand * 0.5f), b.hand * 0.33f);
  // Joined before inking, so palm, fingers and thumb count as one part instead of three
  // overlapping ones.
  ink.part(palm | fingers | thumb, skin, 0.7f);
  ink.line(c + dir * (b.hand * 0.6f), c + dir * (b.hand * 1.5f), 0.9f, 0.6f);
}

void LimbPainter::wingSleeve(const Limb& l, bool far) {
  const float s = f_.scale();
  // The sleeve hangs on the lower side of the arm and flares towards the wrist.
  const Vec2 armDir = (l.end - l.root).normalized();
  Vec2 hang = (Vec2{0.0f, -1.0f} + f_.trailing() * 0.6f).normalized();
  // Both vectors have unit length, so a dot product beyond 0.8 means the cloth would hang within
  // about 37 degrees of the arm's line and the sleeve would shrink to a sliver. It then hangs
  // square to the arm, with the cross product's sign choosing the side.
  if (std::fabs(dot(hang, armDir)) > 0.8f)
    hang = armDir.perp() * (cross(armDir, hang) > 0.0f ? 1.0f : -1.0f);
  // The drop grows from 6 units at the shoulder to 19 at the elbow and 30 at the wrist, which
  // makes the flare.
  const Vec2 tipEdge = l.end + hang * (30.0f * s) - armDir * (2.0f * s);
  const Vec2 midEdge = l.mid + hang * (19.0f * s);
  const Vec2 rootEdge = l.root + hang * (6.0f * s);
  const Shape wing = Shape::polygon(
      {l.root, l.mid, l.end + armDir * (3.0f * s), tipEdge, midEdge, rootEdge}, 2.0f * s);
  f_.inker.part(wing, tone(f_.colors().trim, far), 1.4f);
  // Dark feather tips along the free edge.
  Shape tips;
  constexpr int kFeathers = 6;
  for (int i = 0; i < kFeathers; ++i) {
    // Here t runs from 0 at the wrist to 1 at the shoulder, across two edge pieces that meet at t
    // = 0.5. For example, t = 0.4 lies 80% of the way from tipEdge to midEdge, and t = 0.6 lies
    // 20% of the way from midEdge to rootEdge.
    const float t = static_cast<float>(i) / (kFeathers - 1);
    const Vec2 p =
        t < 0.5f ? lerp(tipEdge, midEdge, t * 2.0f) : lerp(midEdge, rootEdge, (t - 0.5f) * 2.0f);
    const float r = (7.0f - 3.0f * t) * s;
    tips = tips | Shape::ellipse(p, {r * 0.55f, r * 0.9f}, angleOf(hang) + 90.0f);
  }
  // The feathers are centred on the edge itself, so the intersection trims the halves that would
  // stick out.
  f_.inker.inlay(tips & wing, tone(f_.colors().accent, far), 0.6f);
  const Vec2 a = lerp(tipEdge, midEdge, 0.3f);
  f_.inker.line(lerp(l.end, l.mid, 0.3f), a, 1.0f, 0.6f);
  f_.inker.line(lerp(l.mid, l.root, 0.4f), lerp(midEdge, rootEdge, 0.4f), 1.0f, 0.6f);
}

void LimbPainter::leg(const Limb& l, bool far) {
  const Proportions& b = f_.body();
  const Palette& c = f_.colors();
  Inker& ink = f_.inker;
  const Material pants = tone(c.pants, far);
  const float s = f_.scale();
  // Loose trousers: the thigh is full and the cloth gathers above the wraps.
  const Shape thigh =
      Shape::capsule(l.root, l.mid, b.thighRadius + 1.5f * s, b.kneeRadius + 1.0f * s);
  const Shape shin =
      Shape::capsule(l.mid, l.end, b.kneeRadius + 1.5f * s, b.ankleRadius + 2.5f * s);
  ink.part(thigh, pants, 1.3f);
  ink.part(shin, pants, 1.1f);
  const Vec2 w0 = lerp(l.mid, l.end, 0.58f);
  ink.part(Shape::capsule(w0, l.end, b.ankleRadius + 1.4f * s, b.ankleRadius + 0.8f * s),
           tone(c.wraps, far), 0.6f);
  // Wrap lines.
  for (float t : {0.7f, 0.84f}) {
    const Vec2 p = lerp(l.mid, l.end, t);
    // The far end of the line is moved 2 units towards the ankle, which slants it like a wound
    // strip.
    const Vec2 side = (l.end - l.mid).normalized().perp() * (b.ankleRadius + 1.4f * s);
    ink.line(p + side, p - side + (l.end - l.mid).normalized() * (2.0f * s), 0.9f, 0.9f);
  }
  shoe(l, far);
}

void LimbPainter::shoe(const Limb& l, bool far) {
  const Proportions& b = f_.body();
  const float s = f_.scale();
  const Vec2 dir = Vec2::fromAngle(l.tipAngle);
  const Vec2 up = dir.perp();
  // Heel and toe sit below the joints by a share of the ankle radius. The sole line is lowered
  // from them by less than the shoe's own radii, 0.8 against 1.05 at the heel, so its centre stays
  // inside the shoe.
  const Vec2 heel = l.end - dir * (b.ankleRadius * 0.9f) - up * (b.ankleRadius * 0.35f);
  const Vec2 toe = l.tip - up * (b.ankleRadius * 0.3f);
  const Shape shoeShape = Shape::capsule(heel, toe, b.ankleRadius * 1.05f, b.ankleRadius * 0.8f) |
                          Shape::circle(l.end, b.ankleRadius * 1.1f);
  f_.inker.part(shoeShape, tone(f_.colors().shoes, far), 0.6f);
  // A pale sole line.
  f_.inker.flat(Shape::capsule(heel - up * (b.ankleRadius * 0.8f),
                               toe - up * (b.ankleRadius * 0.55f), 1.1f * s),
                tone(f_.colors().wraps, far).shadow);
}

}  // namespace artgen
