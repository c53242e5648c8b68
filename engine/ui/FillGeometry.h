#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng {

// How a filled image shows part of itself: bars grow along x or y, cooldown masks sweep round.
enum class FillMethod {
  None,        // the whole image
  Horizontal,  // origin 0: from the left, 1: from the right
  Vertical,    // origin 0: from the bottom, 1: from the top
  Radial360,   // origin 0: bottom, 1: right, 2: top, 3: left; clockwise or not
};

// The visible part of a filled image, in coordinates normalised to its rectangle: (0, 0) is
// the bottom-left corner and (1, 1) the top-right. Pure geometry, so it is tested on its own.
class FillGeometry {
 public:
  struct Box {
    Vec2 min;
    Vec2 max;
  };

  // For None, Horizontal and Vertical: the shown box (empty when nothing shows).
  static Box Crop(FillMethod method, int origin, float amount);
  // For every method: the shown area as triangles (three points each). Radial fills are a
  // fan around the centre bounded by the rectangle's edges.
  static std::vector<Vec2> Triangles(FillMethod method, int origin, float amount, bool clockwise);
  // The parts of triangles inside a box, as triangles: the fill of a picture cropped to its
  // drawing keeps to the texels it has.
  static std::vector<Vec2> ClipToBox(const std::vector<Vec2>& triangles, const Box& box);
  // The area covered by triangles, as a fraction of the rectangle.
  static float Area(const std::vector<Vec2>& triangles);
};

}  // namespace eng
