#pragma once

#include <optional>
#include <string>

namespace eng {

// Where a cropped picture sits in its animation frame. The art generator crops the clear
// borders of fighter and effect frames (most of a 256 x 256 frame is empty) and lists every
// cropped file in "Sprites/frames.txt", one line each:
//
//   Sprites/Fighters/hero/idle_0 256 256 84 41 93 200
//
// the frame's width and height, then the picture's left and top edge in the frame and its
// own width and height, all in texels from the frame's top-left corner. Sprites keep the
// frame's size and pivot, so a cropped fighter stands on the very pixel it stood on whole. A
// picture without a line fills its frame.
class SpriteFrames {
 public:
  struct Frame {
    int width = 0;  // the whole frame
    int height = 0;
    int left = 0;  // the picture inside it
    int top = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
  };

  // The line of a sprite among the current resources (read once per resources root; a line
  // that does not parse is logged and skipped).
  static std::optional<Frame> Find(const std::string& name);
  // Reads the table again on next use (tests that write their own resources).
  static void Forget();
  // A line's parts; false when it is not a line of the table or the picture leaves its frame.
  static bool ParseLine(const std::string& line, std::string& name, Frame& frame);
};

}  // namespace eng
