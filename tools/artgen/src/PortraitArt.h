#pragma once

#include "Canvas.h"
#include "FighterBuild.h"
#include "SpriteOutput.h"

namespace artgen {

// Round medallions: the hero's and bosses' portraits and the stage heads of the level select.
class PortraitArt {
 public:
  static void writeAll(SpriteOutput& out);
  static Canvas portrait(const FighterBuild& build, Color backdrop);
  // Stage 0 is the Training Yard, 1..4 the four stages.
  static Canvas stageHead(int stage);

 private:
  static void frameRing(Canvas& c, Vec2 centre, float radius);
};

}  // namespace artgen
