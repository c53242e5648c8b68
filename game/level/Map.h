#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/actors/ActorMap.h"

namespace wf {

// The ground of a level: a strip of equal segments side by side that all show the picture of
// the level's map id. It publishes the walkable horizontal range and can tint all the scenery
// (segments and placed layout objects) for a moment.
class Map : public eng::Component, public ActorMap {
 public:
  // The map set at its creation; else the first map of the scene, which is then kept. nullptr
  // when the scene has none.
  static Map* Instance();

  void Awake() override;

  // Builds the strip: mapCount copies of mapPrefab, segment i centred at x = i * mapRate, all
  // showing mapSprites[myMapId]. A map id without a picture is a fault.
  void CreateMap(int myMapId);
  // Tints every direct child's sprite with `color` now and back to opaque white after
  // `duraion` seconds of game time. Flashes overlap: each one restores at its own time.
  void SetBgColor(eng::Color color, float duraion);

  float StripLeft() const override { return mapStartPos.x; }
  float StripRight() const override { return mapEndPos.x; }
  float mapWidth() const { return mapRate * static_cast<float>(mapCount); }
  static constexpr float mapHeight() { return 480; }

  std::string mapPrefab;  // template path of one segment
  int mapCount = 4;
  float mapRate = 8.53f;                // width of one segment in world units
  std::vector<std::string> mapSprites;  // one picture per map id
  eng::Vec2 mapStartPos;                // left end of the walkable range
  eng::Vec2 mapEndPos;                  // right end of the walkable range

 private:
  void TintChildren(eng::Color color);
  eng::Routine RestoreColorAfter(float seconds);

  static inline eng::Ref<Map> _Instance;
};

}  // namespace wf
