#include "app/GameStart.h"

#include "engine/core/Scenes.h"

namespace app {

namespace {
// The play scene's id, as the game numbers its scenes.
constexpr int kPlayScene = 3;
}  // namespace

bool StartGame(const Options& options, std::string& error) {
  if (!options.scene.empty()) {
    int id = eng::Scenes::IdOf(options.scene);
    if (id < 0) {
      error = "unknown scene '" + options.scene + "'";
      return false;
    }
    eng::Scenes::Load(id);
    return true;
  }
  if (options.level) {
    if (!eng::Scenes::Exists(kPlayScene)) {
      error = "the play scene is not built into this program";
      return false;
    }
    eng::Scenes::Load(kPlayScene);
    return true;
  }
  int opening = eng::Scenes::IdOf("splash");
  if (opening < 0) opening = eng::Scenes::IdOf("0");
  if (opening >= 0) eng::Scenes::Load(opening);
  return true;
}

}  // namespace app
