#pragma once

#include <string>

namespace wf {

// One bundle of the manifest "AssetBundles": the file name of the bundle (without extension),
// its full address on the download server, its version (compared as an exact string) and its
// size (read, not used). `sha256`, when the manifest gives one, is the digest the downloaded
// bytes must have before they are stored or opened.
struct AssetBundleInfo {
  std::string bundleName;
  std::string url;
  std::string version;
  std::string size;
  std::string sha256;
};

}  // namespace wf
