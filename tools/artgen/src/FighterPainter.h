#pragma once

#include "Canvas.h"
#include "FighterBuild.h"
#include "Pose.h"
#include "Rect.h"

namespace artgen {

// Draws one posed fighter: parts back to front with ink outlines, then a bolder outline
// around the whole silhouette so the figure reads at phone size.
class FighterPainter {
 public:
  static constexpr int kFrameSize = 256;
  // Pixels between the feet and the bottom edge: room for knees, robes and weapons that go
  // a little under the foot line in kneeling and slamming frames.
  static constexpr float kGroundMargin = 16.0f;
  static constexpr float kMaxSlide = 26.0f;  // how far a long reach may slide off the foot point

  // Draws onto the canvas with the foot point at `foot` (pixels) and the given zoom.
  static void paint(Canvas& canvas, const FighterBuild& build, const Pose& pose, Vec2 foot,
                    float zoom = 1.0f, bool outline = true);
  // A full 256 x 256 frame with the feet at the bottom centre.
  static Canvas frame(const FighterBuild& build, const Pose& pose);
  // The frame's foot point as a pivot (0..1 from the bottom-left).
  static Vec2 framePivot();
  // The box of the pixels more opaque than the threshold (clearly painted ones by default).
  static Rect opaqueBounds(const Canvas& c, float threshold = 0.5f);
};

}  // namespace artgen
