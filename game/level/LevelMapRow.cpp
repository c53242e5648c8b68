#include "game/level/LevelMapRow.h"

#include <string>

#include "engine/core/Log.h"
#include "game/common/Difficulty.h"
#include "game/common/PlayHud.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/level/GameManager.h"
#include "game/level/TimeManager.h"

namespace wf {
namespace {

constexpr const char* kMapInfo = "MapInfo";
constexpr const char* kRows = "/Infos/Info";

}  // namespace

bool LevelMapRow::Apply(GameManager& level) {
  bool matched = false;
  int time = 0;
  for (const pugi::xml_node& row : XmlManager::GetXml(kMapInfo, kRows, false)) {
    if (XmlValue::Int(row, "levelId") != level.curLevelId) continue;
    time = Difficulty::LevelTime(XmlValue::Int(row, "time"));
    if (TimeManager* timer = TimeManager::Instance()) timer->SetTime(time);
    level.myMapId = XmlValue::Int(row, "mapId");
    level.myBgmId = XmlValue::Int(row, "music");
    // The course keeps the level off (no enemy thinks, the clock stands) with the stick on for
    // the lessons; its end switches the level on.
    level.SetGame(!level.isCourse);
    PlayHud::Show(level.fightGameObject, true);
    PlayHud::Show(level.courseWindow, level.isCourse);
    PlayHud::Show(level.courseBg, level.isCourse);
    matched = true;
  }
  if (matched) {
    eng::log::Event("level.start", {{"id", std::to_string(level.curLevelId)},
                                    {"time", std::to_string(time)},
                                    {"map", std::to_string(level.myMapId)}});
  }
  return matched;
}

}  // namespace wf
