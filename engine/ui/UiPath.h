#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

// Where a pointer lands to touch a UI object named by its slash path ("Canvas/UI/btn_attack"):
// scripted taps and tests press buttons by name through it, as a finger would.
class UiPath {
 public:
  // The centre of the object's rectangle in normalised view coordinates (0 .. 1 from the
  // top-left, as pointers are). Empty, with the reason in `why`, when the path names no shown
  // UI object: none active at that path, one without a rectangle, or one scaled to nothing.
  static std::optional<Vec2> Centre(std::string_view path, std::string* why = nullptr);
};

}  // namespace eng
