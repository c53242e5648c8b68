#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Draws its object's graphic (text or image) once more behind it, moved and in one colour:
// a drop shadow that keeps texts readable over busy backgrounds.
class Shadow : public Component {
 public:
  Color effectColor() const { return effectColor_; }
  void setEffectColor(Color c) { effectColor_ = c; }
  // In canvas pixels, y up: (1, -1) is one pixel right and down.
  Vec2 effectDistance() const { return effectDistance_; }
  void setEffectDistance(Vec2 d) { effectDistance_ = d; }

  // The offsets at which the copies are drawn, back to front.
  virtual std::vector<Vec2> Offsets() const { return {effectDistance_}; }

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vec2 effectDistance_{1, -1};
};

}  // namespace eng
