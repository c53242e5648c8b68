#pragma once

#include "engine/core/Math.h"

namespace wf {

// The little flourishes of the items: a twinkle where a pickup is collected.
class ItemEffects {
 public:
  static constexpr const char* kSparkleTemplate = "Prefabs/Effects/pickup_sparkle";

  // A sparkle that plays once at a world point and removes itself. It is decoration: a sparkle
  // that cannot be made is logged and never stops the pickup.
  static void Sparkle(eng::Vec3 at);
  // Which of the two scenery layers an item lying on the ground at y draws in: behind the
  // fighters' band near its far edge, else in front.
  static const char* LayerOnGround(float y);
  // Potions and coins lie on the ground from this y up in the back layer.
  static constexpr float kBackLayerFromY = -0.6f;
  static constexpr int kGroundItemOrder = 3;
};

}  // namespace wf
