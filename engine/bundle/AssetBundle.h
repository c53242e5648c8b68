#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/BundleAsset.h"

namespace eng {

// What an archive may hold before it is refused: entries, and bytes once unpacked (a small
// archive can claim gigabytes).
struct BundleLimits {
  std::size_t maxEntries = 10000;
  std::uint64_t maxUnpackedBytes = std::uint64_t{256} << 20;
};

// An asset bundle: a zip archive of named assets. Every entry is named
// "<asset name>/<resource file>" ("map3/Sprites/Maps/map3.png"); an asset is every entry
// under its name, and the assets come in the order of their first entries, the first being the
// bundle's main asset. Folder entries are skipped; an archive without assets is no bundle. A
// bundle with an entry whose name could climb out of the resources (absolute, "..", a
// backslash) or that has no resource file part is refused as a whole.
class AssetBundle {
 public:
  // nullptr, with the reason in `error`, for anything that is not such a bundle within limits.
  static std::unique_ptr<AssetBundle> OpenFile(const std::filesystem::path& file,
                                               std::string& error, const BundleLimits& limits = {});
  static std::unique_ptr<AssetBundle> OpenBytes(std::string bytes, std::string& error,
                                                const BundleLimits& limits = {});
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::vector<std::string>& assetNames() const { return assets_; }
  bool Contains(const std::string& assetName) const;
  // The asset's files read into memory; nullptr, with the reason in `error`, when the bundle
  // holds no such asset, has been unloaded, or a file of it is damaged.
  std::shared_ptr<const BundleAsset> LoadAsset(const std::string& assetName,
                                               std::string& error) const;
  std::shared_ptr<const BundleAsset> LoadMainAsset(std::string& error) const;
  // Closes the archive; the assets loaded from it stay.
  void Unload();
  bool loaded() const { return archive_ != nullptr; }

 private:
  struct Archive;
  struct Entry {
    std::uint64_t index = 0;
    std::string asset;
    std::string file;  // the resource file name
  };
  static std::unique_ptr<AssetBundle> FromArchive(std::unique_ptr<Archive> archive,
                                                  std::string& error, const BundleLimits& limits);
  explicit AssetBundle(std::unique_ptr<Archive> archive);
  bool ReadEntries(std::string& error, const BundleLimits& limits);
  bool ReadFile(const Entry& entry, std::string& bytes, std::string& error) const;

  std::unique_ptr<Archive> archive_;
  std::vector<Entry> entries_;
  std::vector<std::string> assets_;
};

}  // namespace eng
