#pragma once

#include "engine/core/Math.h"

namespace eng {

// A hit filter: a component of a UI element (or of one of its parents) that can refuse pointer
// hits at some points, or altogether (an icon being dragged lets the drop find what lies under
// it; a round button refuses its corners). The point is a screen point: view pixels from the
// bottom-left, the world space of a root canvas.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace eng
