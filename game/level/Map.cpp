/*
 * Lays out the level's ground as a row of child segments and tints the scenery for short flashes.
 * Awake registers the map and fixes the walkable range from the strip's measurements, while
 * CreateMap fills the strip. A flash recolours the children at once and starts a routine that
 * whitens them again.
 */
#include "game/level/Map.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameFeel.h"

namespace wf {

Map* Map::Instance() {
  if (!_Instance) _Instance = eng::World::Instance().FindObjectOfType<Map>();
  return _Instance.get();
}

void Map::Awake() {
  _Instance = this;
  ActorMap::current.Set(this);
  // Segment 0 is centred on x = 0, so the strip begins half a segment to the left, and the range
  // begins 0.5 further in. With 4 segments of 8.53 it runs from -3.765 to 29.855. Later changes to
  // mapCount or mapRate do not move it.
  mapStartPos = {0.5f - mapRate * 0.5f, 0};
  mapEndPos = {mapRate * 0.5f + mapRate * static_cast<float>(mapCount - 1), 0};
}

void Map::CreateMap(int myMapId) {
  if (mapCount <= 0) return;
  // Checked before the first Instantiate, so a bad id leaves no partial strip.
  if (myMapId < 0 || myMapId >= static_cast<int>(mapSprites.size())) {
    throw eng::Fault("map id " + std::to_string(myMapId) + " has no picture (the map has " +
                     std::to_string(mapSprites.size()) + ")");
  }
  const std::string& picture = mapSprites[static_cast<size_t>(myMapId)];
  for (int i = 0; i < mapCount; ++i) {
    eng::GameObject& segment =
        eng::Prefabs::Instantiate(mapPrefab, {static_cast<float>(i) * mapRate, 0, 0});
    segment.transform().SetParent(&transform(), true);
    auto* sprite = segment.GetComponent<eng::SpriteRenderer>();
    if (!sprite) throw eng::Fault("the map segment '" + mapPrefab + "' has no sprite to show");
    sprite->SetSpriteName(picture);
  }
}

void Map::SetBgColor(eng::Color color, float duraion) {
  // The player's flash slider sets how strong the tint is; at 0 the scenery keeps its colours.
  const float share = GameFeel::Flash();
  if (share <= 0) return;
  color = GameFeel::Tint(color, share);
  GameFeel::Log("flash", {{"target", "scenery"},
                          {"color", GameFeel::Number(color.r) + "," + GameFeel::Number(color.g) +
                                        "," + GameFeel::Number(color.b)}});
  TintChildren(color);
  StartRoutine(RestoreColorAfter(duraion));
}

void Map::TintChildren(eng::Color color) {
  for (eng::Transform* child : transform().children()) {
    if (auto* sprite = child->gameObject().GetComponent<eng::SpriteRenderer>()) {
      sprite->SetColor(color);
    }
  }
}

eng::Routine Map::RestoreColorAfter(float seconds) {
  co_await eng::WaitSeconds(seconds);
  // The children are looked up again after the wait, so scenery added during the flash turns white
  // too.
  TintChildren(eng::Color::White());
}

}  // namespace wf
