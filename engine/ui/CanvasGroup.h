#pragma once

#include "engine/core/Component.h"

namespace eng {

// Fades a whole UI subtree at once: every graphic under the object (its own included) is drawn
// with its alpha multiplied by the group's, and by the groups above it. The graphics' own colours
// and tints are left alone, so tweens and button shades go on working under a faded group.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

 private:
  float alpha_ = 1;
};

}  // namespace eng
