/*
 * Hands the engine the sorting layers as one list, whose order decides what draws over what.
 */
#include "game/common/GameLayers.h"

#include "engine/core/Layers.h"
#include "engine/render/SortingLayers.h"

namespace wf {

void GameLayers::Define() {
  eng::SortingLayers::Set({kMapLayer, kBackGround, kFighters, kForeGround});
  eng::Layers::Define(kCasksLayerIndex, kCasksLayer);
}

}  // namespace wf
