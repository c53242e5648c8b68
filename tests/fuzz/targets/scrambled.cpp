// The descrambler: the bytes as a scrambled single-asset download stored in the data folder,
// the one entry of the list. The scrambled downloads' screen finds it present, descrambles it,
// opens it as a bundle from memory and keeps its main asset, which is then read as the game
// reads its pictures, clips and texts.
#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "game/assets/AssetsHelper.h"
#include "game/assets/QuilmAssets.h"
#include "game/common/GameSetting.h"

namespace {

constexpr int kMostFrames = 120;
constexpr const char* kAsset = "title";
constexpr const char* kList =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n"
    "  <Info url=\"https://downloads.windfist.example/assets/title.bytes\" assetName=\"title\" />\n"
    "</Infos>\n";

std::shared_ptr<const eng::BundleAsset> Kept() {
  const wf::AssetsHelper* store = wf::AssetsHelper::Instance();
  return store ? store->GetObjectByName(kAsset) : nullptr;
}

bool Settled() {
  const wf::QuilmAssets* screen = wf::QuilmAssets::Instance();
  const bool refused = screen && screen->dialogGameObj && screen->dialogGameObj->activeSelf();
  return Kept() || refused;
}

}  // namespace

WF_FUZZ_TARGET(scrambled) {
  fuzz::ReadFilesInPlace();
  fuzz::BeginInput();
  fuzz::ShipResource("xml/url.xml", kList);
  fuzz::SaveDataFile(std::string(kAsset) + wf::QuilmAssets::kFileExtension, data, size);
  eng::Scenes::Load(wf::GameSetting::level_scrambled);
  fuzz::FramesUntil(Settled, kMostFrames);
  if (auto asset = Kept()) fuzz::UseAsset(*asset);
}
