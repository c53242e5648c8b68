/*
 * Makes the pickup sparkle under a guard and chooses a ground item's layer by height: y -0.6 gives
 * the back layer, -0.7 the front.
 */
#include "game/items/ItemEffects.h"

#include "engine/core/Guard.h"
#include "engine/core/Prefabs.h"
#include "game/common/GameLayers.h"

namespace wf {

void ItemEffects::Sparkle(eng::Vec3 at) {
  eng::GuardedNamed(kSparkleTemplate, "ItemEffects", "Sparkle",
                    [&] { eng::Prefabs::Instantiate(kSparkleTemplate, at); });
}

const char* ItemEffects::LayerOnGround(float y) {
  return y >= kBackLayerFromY ? GameLayers::kBackGround : GameLayers::kForeGround;
}

}  // namespace wf
