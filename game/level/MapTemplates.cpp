#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameLayers.h"
#include "game/level/Map.h"

// The map object the level controller creates, and the strip segment it repeats.
namespace wf {
namespace {

constexpr const char* kMap = "Prefabs/Scenes/Map/Map";
constexpr const char* kSegment = "Prefabs/Scenes/Map/MapSegment";
constexpr int kMapPictures = 4;  // one per map id: 0 Bamboo Valley .. 3 Lotus Palace
// A picture is one texel narrower than the view: each segment is widened by a hair, so
// neighbours overlap and the strip's ends reach the view's edges without a seam.
constexpr float kSeamCover = 1.003f;

void BuildSegment(eng::GameObject& root) {
  auto& sprite = root.AddComponent<eng::SpriteRenderer>("Sprites/Maps/map0");
  sprite.setSortingLayerName(GameLayers::kMapLayer);
  root.transform().setLocalScale({kSeamCover, 1, 1});
}

void BuildMap(eng::GameObject& root) {
  Map& map = root.AddComponent<Map>();
  map.mapPrefab = kSegment;
  for (int id = 0; id < kMapPictures; ++id) {
    map.mapSprites.push_back("Sprites/Maps/map" + std::to_string(id));
  }
}

const bool registered =
    eng::Prefabs::Register(kSegment, BuildSegment) && eng::Prefabs::Register(kMap, BuildMap);

}  // namespace
}  // namespace wf
