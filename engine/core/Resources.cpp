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
  if (!root_) root_ = BesideExecutable();
  return *root_;
}

std::optional<fs::path> Resources::Find(const std::string& path,
                                        const std::vector<std::string>& extensions) {
  if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
  std::error_code ec;
  for (const std::string& ext : extensions) {
    fs::path candidate = Root() / (path + ext);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

namespace {
const std::vector<std::string> kTextExtensions = {".xml", ".txt", ".json"};
}

std::string Resources::LoadText(const std::string& path) {
  auto file = Find(path, kTextExtensions);
  if (!file)
    throw Fault("built-in text resource '" + path + "' not found under " + Root().string());
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw Fault("built-in text resource '" + path + "' cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Resources::HasText(const std::string& path) {
  return Find(path, kTextExtensions).has_value();
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::path dir = Root() / folder;
  if (folder.find("..") != std::string::npos || !fs::is_directory(dir, ec)) return names;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string ext = entry.path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (auto& name : names) name = folder + "/" + name;
  return names;
}

}  // namespace eng
