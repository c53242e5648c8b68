/*
 * Keeps opened assets by name on an object that outlives scene loads, and mounts each non-null one
 * as it is stored.
 */
#include "game/assets/AssetsHelper.h"

#include "engine/bundle/BundleAsset.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"

namespace wf {

void AssetsHelper::Awake() {
  Instance_ = this;
  transform().SetParent(nullptr);  // only a root object is kept through scene loads
  eng::World::Instance().DontDestroyOnLoad(gameObject());
}

void AssetsHelper::SaveAssets(const std::string& assetName,
                              std::shared_ptr<const eng::BundleAsset> obj) {
  // The insert comes first, so a duplicate name throws before anything changes. A null asset still
  // takes its name and is counted, and looking it up gives null, as for an unknown name.
  if (!assetDict.emplace(assetName, obj).second) {
    throw eng::Fault("the asset '" + assetName + "' is stored already");
  }
  objects.emplace_back();
  if (obj) obj->Mount();
}

std::shared_ptr<const eng::BundleAsset> AssetsHelper::GetObjectByName(
    const std::string& assetName) const {
  auto it = assetDict.find(assetName);
  return it == assetDict.end() ? nullptr : it->second;
}

}  // namespace wf
