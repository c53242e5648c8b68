/*
 * Opens a zip archive, from disk or memory, as a bundle of assets, each a top-level folder of
 * resource files. Both ways of opening end in FromArchive, which checks and indexes all entries
 * before handing out a bundle. Contents are unpacked only when LoadAsset asks for them, and are
 * returned as copies separate from the archive. Unload closes the archive but keeps the index, so
 * later loads fail with an error.
 */
#include "engine/bundle/AssetBundle.h"

#include <zip.h>

#include <algorithm>

#include "engine/core/Resources.h"

namespace eng {

struct AssetBundle::Archive {
  zip_t* zip = nullptr;
  std::string bytes;  // the archive itself when opened from memory; libzip reads it in place
  // The destructor body runs before the members are destroyed, so libzip lets go of `bytes` while
  // they still exist. The handle is discarded, not closed, as nothing is ever written back.
  ~Archive() {
    if (zip) zip_discard(zip);
  }
};

namespace {

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied before the fini call, which may free the text.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string ZipErrorText(zip_error_t* error) {
  return zip_error_strerror(error);
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::OpenFile(const std::filesystem::path& file,
                                                   std::string& error, const BundleLimits& limits) {
  auto archive = std::make_unique<Archive>();
  int code = 0;
  archive->zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive->zip) {
    error = "not a bundle: " + ZipErrorText(code);
    return nullptr;
  }
  return FromArchive(std::move(archive), error, limits);
}

std::unique_ptr<AssetBundle> AssetBundle::OpenBytes(std::string bytes, std::string& error,
                                                    const BundleLimits& limits) {
  auto archive = std::make_unique<Archive>();
  archive->bytes = std::move(bytes);
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source =
      zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &zipError);
  if (source) archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
  if (!archive->zip) {
    error = "not a bundle: " + ZipErrorText(&zipError);
    // A successful open hands the source to the archive; after a failed one it is still ours to
    // free.
    if (source) zip_source_free(source);
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  return FromArchive(std::move(archive), error, limits);
}

std::unique_ptr<AssetBundle> AssetBundle::FromArchive(std::unique_ptr<Archive> archive,
                                                      std::string& error,
                                                      const BundleLimits& limits) {
  std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(archive)));
  if (!bundle->ReadEntries(error, limits)) return nullptr;
  // Folder entries alone do not count: an archive holding nothing else is rejected here.
  if (bundle->assets_.empty()) {
    error = "not a bundle: it holds no asset";
    return nullptr;
  }
  return bundle;
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}

// Defaulted here, where Archive is a complete type, as unique_ptr needs in order to delete it.
AssetBundle::~AssetBundle() = default;

// Fills entries_ and assets_ from the zip directory without unpacking anything. One bad entry
// rejects the whole bundle. Folder entries are skipped, yet they count towards maxEntries.
bool AssetBundle::ReadEntries(std::string& error, const BundleLimits& limits) {
  const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
    error = "the bundle has more than " + std::to_string(limits.maxEntries) + " entries";
    return false;
  }
  std::uint64_t unpacked = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive_->zip, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      error = "entry " + std::to_string(i) + " cannot be read";
      return false;
    }
    const std::string name = stat.name;
    if (!name.empty() && name.back() == '/') continue;  // a folder
    const size_t slash = name.find('/');
    if (!Resources::IsSafePath(name) || slash == std::string::npos) {
      error = "the entry name '" + name + "' is not '<asset>/<resource file>' inside the bundle";
      return false;
    }
    // Adds up the sizes the directory declares; ReadFile later stores no more than the declared
    // size of an entry.
    unpacked += stat.size;
    if (unpacked > limits.maxUnpackedBytes) {
      error =
          "the bundle unpacks to more than " + std::to_string(limits.maxUnpackedBytes) + " bytes";
      return false;
    }
    // Splits at the first slash only: 'hero/Audio/gameWin.wav' becomes the file
    // 'Audio/gameWin.wav' of asset 'hero'.
    Entry entry{i, name.substr(0, slash), name.substr(slash + 1)};
    // Keeps each asset name once, in order of first appearance; LoadMainAsset relies on this
    // order.
    if (!Contains(entry.asset)) assets_.push_back(entry.asset);
    entries_.push_back(std::move(entry));
  }
  return true;
}

bool AssetBundle::Contains(const std::string& assetName) const {
  return std::find(assets_.begin(), assets_.end(), assetName) != assets_.end();
}

// On failure `bytes` may hold part of the entry, so use it only when this returns true.
bool AssetBundle::ReadFile(const Entry& entry, std::string& bytes, std::string& error) const {
  zip_stat_t stat;
  if (zip_stat_index(archive_->zip, entry.index, 0, &stat) != 0) {
    error = entry.file + ": " + ZipErrorText(zip_get_error(archive_->zip));
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive_->zip, entry.index, 0);
  if (!file) {
    error = entry.file + ": " + ZipErrorText(zip_get_error(archive_->zip));
    return false;
  }
  bytes.resize(stat.size);
  zip_uint64_t done = 0;
  // zip_fread may return fewer bytes than asked, hence the loop; an error or an early end leaves
  // `done` short and fails the check below.
  while (done < stat.size) {
    const zip_int64_t n = zip_fread(file, bytes.data() + done, stat.size - done);
    if (n <= 0) break;
    done += static_cast<zip_uint64_t>(n);
  }
  // Reading to the end checks the entry's CRC: a damaged entry fails here.
  char extra = 0;
  // The extra one-byte read must return 0, the end of the entry; this also catches an entry longer
  // than declared, and runs for empty ones too.
  const bool clean = done == stat.size && zip_fread(file, &extra, 1) == 0;
  // The error text is taken from the open file, so this must come before zip_fclose.
  if (!clean) error = entry.file + ": damaged (" + ZipErrorText(zip_file_get_error(file)) + ")";
  zip_fclose(file);
  return clean;
}

// All or nothing: if one file cannot be read, those already unpacked are dropped and null is
// returned.
std::shared_ptr<const BundleAsset> AssetBundle::LoadAsset(const std::string& assetName,
                                                          std::string& error) const {
  if (!archive_) {
    error = "the bundle has been unloaded";
    return nullptr;
  }
  if (!Contains(assetName)) {
    error = "the bundle has no asset '" + assetName + "'";
    return nullptr;
  }
  std::vector<BundleFile> files;
  for (const Entry& entry : entries_) {
    if (entry.asset != assetName) continue;
    std::string bytes;
    if (!ReadFile(entry, bytes, error)) return nullptr;
    files.push_back({entry.file, std::make_shared<const std::string>(std::move(bytes))});
  }
  return std::make_shared<const BundleAsset>(assetName, std::move(files));
}

// The main asset is the one whose file comes first in the archive. After Unload the names remain,
// so the call gets past this check and LoadAsset reports the unloaded bundle.
std::shared_ptr<const BundleAsset> AssetBundle::LoadMainAsset(std::string& error) const {
  if (assets_.empty()) {
    error = "the bundle holds no asset";
    return nullptr;
  }
  return LoadAsset(assets_.front(), error);
}

// May be called twice; assets loaded earlier stay usable, as they hold their own bytes.
void AssetBundle::Unload() {
  archive_.reset();
}

}  // namespace eng
