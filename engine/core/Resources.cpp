/*
 * Turns resource paths into content from two places: bytes mounted in memory and files under the
 * root folder. A path must pass IsSafePath; Locate then tries the mounted map before Find looks on
 * disk, and LoadText hands the resulting Entry to ReadAll. The root, the map and the generation
 * counter are static, so the whole program shares them.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Fault.h"
#include "engine/core/Platform.h"

namespace eng {

namespace fs = std::filesystem;

void Resources::SetRoot(const fs::path& root) {
  root_ = root;
}

fs::path Resources::BesideExecutable() {
  const fs::path folder = platform::ProgramFolder();
  if (folder.empty()) return {};
  return folder / "resources";
}

const fs::path& Resources::Root() {
  // The folder is worked out once and kept, even when it comes back empty; a later SetRoot still
  // replaces it.
  if (!root_) root_ = BesideExecutable();
  return *root_;
}

std::string Resources::Entry::extension() const {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  // A dot in a folder name does not count: "Audio.v2/bgm0" has its last dot at 5 and its slash at
  // 8, so the result is empty.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return name.substr(dot);
}

bool Resources::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The <= lets a trailing slash be seen: for "xml/" the last round starts at 4, the size, and
  // finds an empty segment, which is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view segment(path.data() + start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<Resources::Entry> Resources::Locate(const std::string& path,
                                                  const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) return std::nullopt;
  // The whole extension list is tried on mounted names before the disk, so a mounted .json wins
  // over a shipped .xml even when .xml comes first in the list.
  for (const std::string& ext : extensions) {
    auto it = mounted_.find(path + ext);
    if (it != mounted_.end()) return Entry{it->first, {}, it->second};
  }
  if (auto file = Find(path, extensions)) {
    return Entry{path + file->extension().string(), *file, nullptr};
  }
  return std::nullopt;
}

std::string Resources::ReadAll(const Entry& entry) {
  if (entry.bytes) return *entry.bytes;
  std::ifstream in(entry.file, std::ios::binary);
  if (!in) throw Fault("resource '" + entry.name + "' cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::optional<fs::path> Resources::Find(const std::string& path,
                                        const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) return std::nullopt;
  // With an error code the check returns false instead of throwing, so a candidate that cannot be
  // examined just leads to the next extension.
  std::error_code ec;
  for (const std::string& ext : extensions) {
    fs::path candidate = Root() / (path + ext);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

namespace {
const std::vector<std::string> kTextExtensions = {".xml", ".txt", ".json"};

std::string ExtensionOf(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string::npos ? std::string() : fileName.substr(dot);
}
}  // namespace

std::string Resources::LoadText(const std::string& path) {
  auto entry = Locate(path, kTextExtensions);
  if (!entry)
    throw Fault("built-in text resource '" + path + "' not found under " + Root().string());
  return ReadAll(*entry);
}

bool Resources::HasText(const std::string& path) {
  return Locate(path, kTextExtensions).has_value();
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions) {
  std::vector<std::string> names;
  if (!IsSafePath(folder)) return names;
  auto wanted = [&](const std::string& ext) {
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
  };
  std::error_code ec;
  fs::path dir = Root() / folder;
  if (fs::is_directory(dir, ec)) {
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file(ec) || !wanted(entry.path().extension().string())) continue;
      names.push_back(entry.path().stem().string());
    }
  }
  const std::string prefix = folder + "/";
  // The map is sorted, so names under the prefix lie side by side and the first one without it
  // ends the scan. The slash in the prefix keeps "BGM2/x" out of a listing of "BGM".
  for (auto it = mounted_.lower_bound(prefix); it != mounted_.end(); ++it) {
    const std::string& name = it->first;
    if (name.compare(0, prefix.size(), prefix) != 0) break;
    const std::string file = name.substr(prefix.size());
    if (file.find('/') != std::string::npos || !wanted(ExtensionOf(file))) continue;
    names.push_back(file.substr(0, file.size() - ExtensionOf(file).size()));
  }
  // unique drops equal neighbours, hence the sort first; a name both shipped and mounted, or
  // present with two extensions, is listed once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (auto& name : names) name = prefix + name;
  return names;
}

bool Resources::Mount(const std::string& name, std::shared_ptr<const std::string> bytes) {
  // Null bytes are refused because ReadAll takes an Entry without bytes for a shipped file.
  if (!IsSafePath(name) || !bytes) return false;
  mounted_[name] = std::move(bytes);
  ++generation_;
  return true;
}

bool Resources::IsMounted(const std::string& name) {
  return mounted_.count(name) != 0;
}

void Resources::UnmountAll() {
  mounted_.clear();
  ++generation_;
}

}  // namespace eng
