#include "app/GameStart.h"

#include "engine/core/Fault.h"
#include "engine/core/Scenes.h"
#include "game/common/GameFeel.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/StartScene.h"

namespace app {

bool LevelExists(int level) {
  try {
    const auto doc = wf::XmlManager::GetXmlDoc("MapInfo");
    for (const pugi::xpath_node& row : doc->select_nodes("/Infos/Info")) {
      if (wf::XmlValue::ParseInt(row.node().attribute("levelId").value()) == level) return true;
    }
  } catch (const eng::Fault&) {
  }
  return false;
}

int LevelCount() {
  int count = 0;
  while (LevelExists(count)) ++count;
  return count;
}

bool CheckStart(const Options& options, std::string& error) {
  if (!options.scene.empty() && eng::Scenes::IdOf(options.scene) < 0) {
    error = "unknown scene '" + options.scene + "'";
    return false;
  }
  if (options.level && !eng::Scenes::Exists(wf::GameSetting::level_play)) {
    error = "the play scene is not built into this program";
    return false;
  }
  if (options.level && !LevelExists(*options.level)) {
    error = "there is no level " + std::to_string(*options.level);
    return false;
  }
  return true;
}

void StartGame(const Options& options) {
  wf::GameLayers::Define();
  // The main menu sets test mode from its own setting on every visit; a run that starts in
  // another scene has it from the start too.
  wf::StartScene::sceneIsTest = options.testMode;
  wf::GameSetting::isTest = options.testMode;
  wf::GameSetting::testKeys = options.testKeys;
  wf::GameFeel::logEffects = options.logEffects;
  if (!options.scene.empty()) {
    eng::Scenes::Load(eng::Scenes::IdOf(options.scene));
  } else if (options.level) {
    wf::GameSetting::curLevelId = *options.level;
    eng::Scenes::Load(wf::GameSetting::level_play);
  } else {
    // The game's own opening: the splash, which leads on to the download screen, which opens
    // the main menu once the bundles are open.
    int opening = eng::Scenes::IdOf(wf::kSplashSceneName);
    if (opening < 0) opening = eng::Scenes::IdOf("0");
    if (opening >= 0) eng::Scenes::Load(opening);
  }
}

}  // namespace app
