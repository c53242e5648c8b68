/*
 * Mounts the manifest's assets from local bundle files. EnsureOpen calls OpenBundle for a bundle
 * with an unopened asset; OpenBundle picks the file through KeptCopy and records each mounted name
 * in one shared set, which lets a repeated call skip finished work.
 */
#include "game/assets/KeptBundles.h"

#include <set>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "game/assets/AssetManifest.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/BundleStore.h"

namespace wf {
namespace {

std::set<std::string>& Opened() {
  static std::set<std::string> opened;
  return opened;
}

std::filesystem::path KeptCopy(const AssetBundleInfo& bundle) {
  if (!BundleStore::NeedsDownload(bundle)) return BundleStore::BundleFile(bundle.bundleName);
  return eng::files::StreamingAssetsPath() / (bundle.bundleName + BundleStore::kBundleExtension);
}

void OpenBundle(const AssetManifest::Bundle& bundle) {
  const std::filesystem::path file = KeptCopy(bundle.info);
  std::string error;
  auto opened = eng::AssetBundle::OpenFile(file, error, AssetSettings::bundleLimits);
  if (!opened) {
    eng::log::Error("the kept bundle '" + file.string() + "' cannot be opened: " + error);
    return;
  }
  for (const std::string& name : bundle.assetNames) {
    if (KeptBundles::IsOpen(name)) continue;
    auto asset = opened->LoadAsset(name, error);
    if (!asset) {
      eng::log::Error("bundle '" + bundle.info.bundleName + "': " + error);
      // A failed asset does not stop the others; it stays unmarked, so the next EnsureOpen tries
      // it again.
      continue;
    }
    asset->Mount();
    KeptBundles::MarkOpen(name);
    eng::log::Event("bundle load", {{"asset", name}});
  }
}

}  // namespace

void KeptBundles::EnsureOpen() {
  for (const AssetManifest::Bundle& bundle : AssetManifest::Read()) {
    for (const std::string& name : bundle.assetNames) {
      if (IsOpen(name)) continue;
      OpenBundle(bundle);
      // One unopened asset is enough, as OpenBundle goes through the whole bundle itself; without
      // the break, an asset that failed would have the same file opened again.
      break;
    }
  }
}

void KeptBundles::MarkOpen(const std::string& assetName) {
  Opened().insert(assetName);
}

bool KeptBundles::IsOpen(const std::string& assetName) {
  return Opened().count(assetName) != 0;
}

void KeptBundles::Reset() {
  Opened().clear();
}

}  // namespace wf
