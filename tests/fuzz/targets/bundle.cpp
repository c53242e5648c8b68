// The asset bundle opener: the bytes as the stage bundle the download screen fetches, its
// digest in the manifest (so the check lets them through to the opener). The screen's bundle
// manager checks, stores and opens them from memory; every asset it opens is read as the game
// reads its pictures, clips and texts; then the kept bundles open the stored file afresh.
#include <string>

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/bundle/Digest.h"
#include "engine/core/Scenes.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/KeptBundles.h"
#include "game/common/GameSetting.h"

namespace {

constexpr int kMostFrames = 120;

// The shipped manifest's bundle and assets, with the digest of these bytes.
std::string Manifest(const std::string& bytes) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
         "  <bundle url=\"https://downloads.windfist.example/bundles/lotus_palace.assetbundle\" "
         "bundleName=\"lotus_palace\" version=\"1.0\" size=\"1 KB\" sha256=\"" +
         eng::Sha256Hex(bytes) +
         "\">\n"
         "    <asset assetName=\"map3\" />\n    <asset assetName=\"bgm3\" />\n"
         "    <asset assetName=\"fighter2004\" />\n    <asset assetName=\"boss2004\" />\n"
         "  </bundle>\n</Infos>\n";
}

bool PassOver() {
  const wf::AssetsManager* manager = wf::AssetsManager::Instance();
  return manager && manager->curState != wf::AssetsManager::State::Start && !manager->isRunning();
}

}  // namespace

WF_FUZZ_TARGET(bundle) {
  fuzz::ReadFilesInPlace();
  fuzz::BeginInput();
  const std::string bytes = fuzz::Text(data, size);
  fuzz::ShipResource("xml/AssetBundles.xml", Manifest(bytes));
  fuzz::ShipResource("StreamingAssets/lotus_palace.assetbundle", bytes);
  eng::Scenes::Load(wf::GameSetting::level_download);
  fuzz::FramesUntil(PassOver, kMostFrames);
  if (const wf::AssetsManager* manager = wf::AssetsManager::Instance()) {
    for (const auto& [name, asset] : manager->mAssetDict) fuzz::UseAsset(*asset);
  }
  wf::KeptBundles::Reset();
  wf::KeptBundles::EnsureOpen();
}
