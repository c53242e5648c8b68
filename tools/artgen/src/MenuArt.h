#pragma once

#include "Canvas.h"
#include "SpriteOutput.h"

namespace artgen {

// The title screen backdrop: Feng on a crag above a misty valley at sunset.
class MenuArt {
 public:
  static constexpr int kWidth = 854;
  static constexpr int kHeight = 480;

  static void writeAll(SpriteOutput& out);
  static Canvas backdrop();
};

}  // namespace artgen
