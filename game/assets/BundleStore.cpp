/*
 * Treats a bundle file and its version file as a pair and tells from the pair whether a download
 * is due. The version file is the commit mark: Save deletes it first and writes it last,
 * NeedsDownload accepts a bundle just when both files exist and the versions match, and Forget
 * drops the mark while the bundle file stays.
 */
#include "game/assets/BundleStore.h"

#include <algorithm>

#include "engine/files/Files.h"

namespace wf {

namespace files = eng::files;

bool BundleStore::IsSafeName(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative, fall below 0x20 and be
    // refused; the cast lets them pass.
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

std::filesystem::path BundleStore::VersionFile(const std::string& bundleName) {
  return files::PersistentDataFolder() / bundleName;
}

std::filesystem::path BundleStore::BundleFile(const std::string& bundleName) {
  return files::PersistentDataFolder() / (bundleName + kBundleExtension);
}

std::string BundleStore::StoredVersion(const std::string& bundleName) {
  const std::filesystem::path file = VersionFile(bundleName);
  if (!files::FileExists(file)) return {};
  std::string text = files::ReadFile(file);
  // Without a line end, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\n'));
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

bool BundleStore::NeedsDownload(const AssetBundleInfo& bundle) {
  if (!files::FileExists(BundleFile(bundle.bundleName)) ||
      !files::FileExists(VersionFile(bundle.bundleName))) {
    return true;
  }
  return StoredVersion(bundle.bundleName) != bundle.version;
}

void BundleStore::Save(const AssetBundleInfo& bundle, const std::string& bytes) {
  files::CreateDirectories(files::PersistentDataFolder());
  files::DeleteFile(VersionFile(bundle.bundleName));
  files::WriteFileAtomic(BundleFile(bundle.bundleName), bytes);
  files::WriteFileAtomic(VersionFile(bundle.bundleName), bundle.version + "\n");
}

void BundleStore::Forget(const std::string& bundleName) {
  files::DeleteFile(VersionFile(bundleName));
}

}  // namespace wf
