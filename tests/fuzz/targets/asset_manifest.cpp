// The bundle manifest: the bytes as the shipped "AssetBundles" document, beside a small stage
// bundle in the streaming-assets folder. The download screen's bundle manager reads it, checks
// each bundle it names (its name, version and digest), stores and opens what it finds; then the
// kept bundles read it again and open what the manager left.
#include <string>

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/core/Scenes.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/KeptBundles.h"
#include "game/common/GameSetting.h"

namespace {

constexpr int kMostFrames = 120;

bool PassOver() {
  const wf::AssetsManager* manager = wf::AssetsManager::Instance();
  return manager && manager->curState != wf::AssetsManager::State::Start && !manager->isRunning();
}

}  // namespace

WF_FUZZ_TARGET(asset_manifest) {
  static const std::string stage = fuzz::SmallBundle({"map3", "bgm3", "fighter2004", "boss2004"});
  fuzz::ReadFilesInPlace();
  fuzz::BeginInput();
  fuzz::ShipResource("xml/AssetBundles.xml", data, size);
  fuzz::ShipResource("StreamingAssets/lotus_palace.assetbundle", stage);
  eng::Scenes::Load(wf::GameSetting::level_download);
  fuzz::FramesUntil(PassOver, kMostFrames);
  wf::KeptBundles::Reset();
  fuzz::ExpectFaults([] { wf::KeptBundles::EnsureOpen(); });
}
