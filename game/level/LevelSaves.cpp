#include "game/level/LevelSaves.h"

#include <string>

#include "game/data/XmlManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/level/LevelCombo.h"

namespace wf {
namespace {

constexpr const char* kMapInfo = "MapInfo";
constexpr const char* kLevelLock = "levelLock";
constexpr const char* kRows = "/Infos/Info";

}  // namespace

void LevelSaves::SetLevelState(int levelId, bool isLock) {
  // A level entered straight from the command line has skipped the level select, whose read
  // seeds the saved copy; the write needs that copy.
  XmlManager::GetXml(kLevelLock, kRows, false);
  XmlManager::SetXml(kLevelLock, kRows, levelId, "lock", isLock ? "1" : "0");
}

void LevelSaves::SaveMaxCombo(int levelId, LevelCombo& combo) {
  XmlManager::SetXml(kMapInfo, kRows, "levelId", levelId, "combo",
                     std::to_string(combo.GetMaxCombo()));
}

void LevelSaves::SaveHeroInfo() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) manager->SaveHeroInfoToXml();
}

}  // namespace wf
