#pragma once

#include "FighterBuild.h"
#include "Inker.h"
#include "Material.h"
#include "Skeleton.h"

namespace artgen {

// What every part painter of a fighter needs: the kind, its posed joints and the brush.
struct Figure {
  const FighterBuild& build;
  const Skeleton& skeleton;
  Inker& inker;

  const Proportions& body() const { return skeleton.body(); }
  const Pose& pose() const { return skeleton.pose(); }
  const Palette& colors() const { return build.colors; }
  // Forward for the torso after the roll (the way the fighter faces).
  Vec2 forward() const { return Vec2::fromAngle(skeleton.spineAngle - 90.0f); }
  // Where loose cloth streams: hanging down, pulled behind by the wind.
  Vec2 trailing() const {
    const Vec2 down{0.0f, -1.0f};
    const Vec2 behind{-1.0f, 0.15f};
    return lerp(down, behind, pose().wind).normalized();
  }
  float scale() const { return build.scale; }
};

}  // namespace artgen
