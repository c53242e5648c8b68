#pragma once

#include <filesystem>
#include <string>

#include "game/assets/AssetBundleInfo.h"

namespace wf {

// The bundles kept in the persistent data folder, two files per bundle: "<bundleName>" holds
// the version text and a line end, "<bundleName>.assetbundle" the bytes as downloaded.
class BundleStore {
 public:
  static constexpr const char* kBundleExtension = ".assetbundle";

  // A name from a manifest or a bundle list that may become a file name: not empty, no path
  // separator, no "..", no control character. Anything else could leave the data folder.
  static bool IsSafeName(const std::string& name);

  static std::filesystem::path VersionFile(const std::string& bundleName);
  static std::filesystem::path BundleFile(const std::string& bundleName);
  // The first line of the version file without its line end; empty when there is none.
  static std::string StoredVersion(const std::string& bundleName);
  // Whether the bundle must be downloaded: its bundle or version file is missing, or the
  // stored version differs from the manifest's in any character.
  static bool NeedsDownload(const AssetBundleInfo& bundle);
  // Stores a checked download: the old version file goes first, then the bundle and the new
  // version file are each written whole (a temporary file renamed into place). A failure at
  // any moment leaves no version file that claims the new version. A Fault when the disk
  // refuses.
  static void Save(const AssetBundleInfo& bundle, const std::string& bytes);
  // Forgets a stored bundle's version, so the next check downloads it again.
  static void Forget(const std::string& bundleName);
};

}  // namespace wf
