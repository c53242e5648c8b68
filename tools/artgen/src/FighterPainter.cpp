#include "FighterPainter.h"

#include <algorithm>
#include <cmath>

#include "Figure.h"
#include "HeadPainter.h"
#include "Inker.h"
#include "LimbPainter.h"
#include "PropPainter.h"
#include "Skeleton.h"
#include "TorsoPainter.h"

namespace artgen {

namespace {

void paintSmear(Canvas& canvas, const Skeleton& k, Smear smear, float scale) {
  const Limb* limb = nullptr;
  switch (smear) {
    case Smear::FrontHand:
    case Smear::Weapon:
      limb = &k.frontArm;
      break;
    case Smear::BackHand:
      limb = &k.backArm;
      break;
    case Smear::FrontFoot:
      limb = &k.frontLeg;
      break;
    case Smear::BackFoot:
      limb = &k.backLeg;
      break;
    case Smear::None:
      return;
  }
  const Vec2 tip = limb->tip;
  const Vec2 dir = (limb->tip - limb->mid).normalized();
  const float len = (smear == Smear::Weapon ? 70.0f : 46.0f) * scale;
  const float r = (smear == Smear::FrontFoot || smear == Smear::BackFoot ? 9.0f : 8.0f) * scale;
  const Shape streak = Shape::capsule(tip, tip - dir * len, r, 0.5f);
  canvas.fill(streak, Color{1.0f, 0.98f, 0.9f, 0.55f}, 3.0f);
  canvas.fill(Shape::capsule(tip, tip - dir * (len * 0.7f), r * 0.45f, 0.3f),
              Color{1.0f, 1.0f, 1.0f, 0.7f}, 1.5f);
}

}  // namespace

void FighterPainter::paint(Canvas& canvas, const FighterBuild& build, const Pose& pose, Vec2 foot,
                           float zoom, bool outline) {
  View view;
  view.scale = zoom;
  view.origin = foot;
  view.yUp = true;
  canvas.setView(view);

  const Skeleton skeleton(build, pose);
  Inker::Style style;
  style.inkWidth = 1.9f;
  style.shadowDepth = 4.2f * build.scale;
  style.lightDepth = 2.2f * build.scale;
  Inker inker(canvas, style);
  const Figure figure{build, skeleton, inker};
  LimbPainter limbs(figure);
  TorsoPainter torso(figure);
  HeadPainter head(figure);
  PropPainter props(figure);

  paintSmear(canvas, skeleton, pose.smear, build.scale);
  head.behind();
  torso.sashEnds();
  props.back();
  if (build.wingSleeves) limbs.wingSleeve(skeleton.backArm, true);
  limbs.arm(skeleton.backArm, pose.backHand, true, nullptr);
  torso.shoulderPlate(skeleton.backArm, true);
  limbs.leg(skeleton.backLeg, true);
  torso.trunk();
  limbs.leg(skeleton.frontLeg, false);
  torso.skirt();
  head.head();
  if (build.wingSleeves) limbs.wingSleeve(skeleton.frontArm, false);
  limbs.arm(skeleton.frontArm, pose.frontHand, false, [&] { props.front(); });
  torso.shoulderPlate(skeleton.frontArm, false);
  props.glow();
  if (outline) canvas.outlineSilhouette(style.ink, 1.3f * zoom);
}

Canvas FighterPainter::frame(const FighterBuild& build, const Pose& pose) {
  // Paint on a larger sheet first, so the figure can be measured and fitted before cropping.
  constexpr int kPad = 64;
  constexpr int kBig = kFrameSize + 2 * kPad;
  Canvas big(kBig, kBig);
  const float groundRow = kPad + kFrameSize - kGroundMargin;
  paint(big, build, pose, {kPad + kFrameSize * 0.5f, groundRow});
  const Rect box = opaqueBounds(big);
  Vec2 shift{0.0f, 0.0f};
  if (!box.empty()) {
    const bool freeBody = !Pose::isAuto(pose.lift);
    if (freeBody) {
      // Tumbling and lying bodies rest their lowest part on the ground line, centred.
      shift.y = groundRow + 1.0f - pose.lift - box.max.y;
      const float centre = 0.5f * (box.min.x + box.max.x);
      const float overflow = std::max(kPad - box.min.x, box.max.x - (kPad + kFrameSize - 1.0f));
      if (overflow > 0.0f) shift.x = std::round(kPad + kFrameSize * 0.5f - centre);
    } else {
      // A leap that would leave the top of the frame sinks as far as the feet allow, and a
      // long reach slides back a little; more would pull the body off its foot point.
      // Glows and soft edges count for the top, which has no other room to give.
      const float top = kPad + 3.0f - opaqueBounds(big, 0.02f).min.y;
      if (top > 0.0f) shift.y = std::min(top, std::max(0.0f, groundRow + 1.0f - box.max.y));
      // Soft edges reach a few pixels past the solid box.
      const float right = box.max.x - (kPad + kFrameSize - 5.0f);
      const float left = kPad + 4.0f - box.min.x;
      if (right > 0.0f) shift.x = -std::min(right, kMaxSlide);
      if (left > 0.0f) shift.x = std::min(left, kMaxSlide);
    }
  }
  Canvas canvas(kFrameSize, kFrameSize);
  canvas.draw(big, {std::round(shift.x) - kPad, std::round(shift.y) - kPad});
  if (pose.mirrored) canvas.flipX();
  return canvas;
}

Rect FighterPainter::opaqueBounds(const Canvas& c, float threshold) {
  Rect r;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.pixel(x, y).a > threshold)
        r = r.including({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  return r;
}

Vec2 FighterPainter::framePivot() {
  return {0.5f, kGroundMargin / kFrameSize};
}

}  // namespace artgen
