#include "game/scenes/PlayScene.h"

#include "engine/core/Guard.h"
#include "engine/core/Scenes.h"
#include "game/assets/KeptBundles.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayParts.h"

namespace wf {

void BuildPlayScene() {
  // A start straight into a level comes without the download screen: its bundled art and
  // music come from the kept bundles here.
  eng::GuardedNamed("KeptBundles", "scene", "EnsureOpen", [] { KeptBundles::EnsureOpen(); });
  GameLayers::Define();
  PlayParts::BuildAll();
}

namespace {
const bool registered = eng::Scenes::Register(GameSetting::level_play, "play", BuildPlayScene);
}  // namespace

}  // namespace wf
