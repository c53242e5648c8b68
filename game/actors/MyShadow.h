#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wf {

// The ground shadow of a fighter, on its child "shadow": it stays on the floor of a flight
// while the body flies, and returns under the feet when the fighter stands again.
class MyShadow : public eng::Component {
 public:
  void Start() override;

  // Remembers the current world (x, y): the floor of the flight that begins.
  void SetOrignalPos();
  // On the floor of the flight, under the given x.
  void SetPosOnFly(float posX);
  // Back at the local position it had when first started.
  void ResetPos();
  void SetPos(eng::Vec2 pos);

  eng::Transform* mTransform = nullptr;  // its own transform, cached when first started
  eng::Vec3 startPos;
  eng::Vec2 orignalPos;
};

}  // namespace wf
