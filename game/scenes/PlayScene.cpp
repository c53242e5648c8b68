#include "game/scenes/PlayScene.h"

#include "engine/core/Scenes.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayParts.h"

namespace wf {

void BuildPlayScene() {
  GameLayers::Define();
  PlayParts::BuildAll();
}

namespace {
const bool registered = eng::Scenes::Register(GameSetting::level_play, "play", BuildPlayScene);
}  // namespace

}  // namespace wf
