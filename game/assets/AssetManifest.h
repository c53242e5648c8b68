#pragma once

#include <string>
#include <vector>

#include "game/assets/AssetBundleInfo.h"

namespace wf {

// The built-in manifest "AssetBundles": `/Infos/bundle` rows (url, bundleName, version, size
// and an optional sha256) with `asset` children (assetName). A missing attribute reads as
// empty text.
class AssetManifest {
 public:
  static constexpr const char* kDocument = "AssetBundles";

  struct Bundle {
    AssetBundleInfo info;
    std::vector<std::string> assetNames;  // in manifest order
  };

  // Every bundle in manifest order. A bundle or asset name that is not a plain file name (a
  // path separator, "..") is left out with a logged error: names never leave the data folder.
  static std::vector<Bundle> Read();
};

}  // namespace wf
