#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace wf {

// The go arrows of the fight HUD, checked once a second: the arrow ahead when enemies wait to
// the right beyond the view (and the camera can still go there), the arrow behind when they
// wait to the left, neither while one is in view or none is left.
class LevelGoTips {
 public:
  static constexpr float kArrowReach = 4;       // enemies within this x distance are in view
  static constexpr float kArrowCameraEnd = 17;  // from here on the camera is at the strip's end

  // Looks at the enemies (the children of enemyParent) against the camera's x.
  void Check(const eng::ObjectRef& enemyParent, const eng::ObjectRef& camera);
  // 1 shows the arrow ahead, -1 the arrow behind, 0 neither; other values change nothing.
  void Set(int i);

  // [0] points ahead (enemies to the right), [1] behind (to the left).
  std::array<eng::ObjectRef, 2> goTips;
};

}  // namespace wf
