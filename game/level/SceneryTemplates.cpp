#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/CheckOrderWithOther.h"
#include "game/common/GameLayers.h"

// The props that level layouts place: "Prefabs/Scenes/Scenery/<name>", each drawn with the
// sprite "Sprites/Scenery/<name>" (pivot at its foot). Props that stand inside the fighters'
// band carry a trigger over their footprint and sort themselves against whoever passes them.
namespace wf {
namespace {

// How deep a footprint reaches up and down from the foot line, in world units.
constexpr float kFootprintDepth = 0.3f;

struct Scenery {
  const char* name;
  float footprintWidth;  // world units; 0 for props outside the band
};

constexpr Scenery kScenery[] = {
    {"tree", 0},      {"bamboo", 0},    {"lamp", 0},    {"lantern", 0},
    {"crate", 0.9f},  {"sign", 0},      {"rock", 1.3f}, {"fence", 0},
    {"barrel", 0.7f}, {"statue", 1.1f}, {"banner", 0},  {"pillar", 0},
};

void BuildScenery(eng::GameObject& root, const Scenery& scenery) {
  auto& sprite =
      root.AddComponent<eng::SpriteRenderer>(std::string("Sprites/Scenery/") + scenery.name);
  sprite.setSortingLayerName(GameLayers::kBackGround);
  if (scenery.footprintWidth <= 0) return;
  auto& footprint = root.AddComponent<eng::BoxCollider2D>();
  footprint.setSize({scenery.footprintWidth, kFootprintDepth * 2});
  footprint.setIsTrigger(true);
  root.AddComponent<CheckOrderWithOther>();
}

bool RegisterAll() {
  for (const Scenery& scenery : kScenery) {
    eng::Prefabs::Register(std::string("Prefabs/Scenes/Scenery/") + scenery.name,
                           [scenery](eng::GameObject& root) { BuildScenery(root, scenery); });
  }
  return true;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace wf
