#pragma once

#include "engine/core/Math.h"

namespace eng {

class Graphic;

// Finds what the pointer hits: the topmost graphic (last drawn, in the root canvas drawn
// last) that takes hits at a screen point. A graphic takes a hit when it is a raycast target,
// drawn (enabled, active, not scaled to zero), the point lies inside its rectangle, and every
// hit filter on its object and on its parents up to the canvas accepts the point.
class UiRaycaster {
 public:
  static Graphic* Raycast(Vec2 screenPoint);
  static bool Accepts(const Graphic& graphic, Vec2 screenPoint);
};

}  // namespace eng
