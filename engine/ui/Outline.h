#pragma once

#include <vector>

#include "engine/ui/Shadow.h"

namespace eng {

// A shadow copy on four sides: an outline around text.
class Outline : public Shadow {
 public:
  std::vector<Vec2> Offsets() const override;
};

}  // namespace eng
