#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// The Training Yard's course: the tip box, the pointing hand and the glowing ring that mark the
// control a lesson teaches.
class CourseArt {
 public:
  static void writeAll(SpriteOutput& out);
  // Where the hand's fingertip touches, in pixels of `course_hand` from its top-left corner.
  static constexpr float kFingertipX = 22.0f;
  static constexpr float kFingertipY = 12.0f;

 private:
  static Canvas tipBox();
  static Canvas hand();
  static Canvas ring();
  static Canvas badge();
};

}  // namespace artgen
