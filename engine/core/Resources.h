#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The shipped, read-only resources: a folder found beside the executable ("resources"), or
// the one given by `--resources DIR`. Resources are named by path without extension
// ("xml/HeroInfo", "Audio/BGM/bgm0").
class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  // The root in use; found beside the running executable on first use.
  static const std::filesystem::path& Root();
  // The resources folder beside the running executable (empty when it cannot be told).
  static std::filesystem::path BesideExecutable();

  // The file of a resource with one of the given extensions (".xml", ".txt" ...), tried in
  // that order; nullopt when none exists.
  static std::optional<std::filesystem::path> Find(const std::string& path,
                                                   const std::vector<std::string>& extensions);
  // A text asset: "<root>/<path>.xml", ".txt" or ".json". A missing one is a Fault.
  static std::string LoadText(const std::string& path);
  static bool HasText(const std::string& path);
  // Every file directly in a folder with one of the extensions, as resource paths without
  // extension, in byte-wise order of their file names ("bgm0" < "bgm1" < "bgm10" < "bgm2").
  // A missing folder gives an empty list.
  static std::vector<std::string> ListFolder(const std::string& folder,
                                             const std::vector<std::string>& extensions);

 private:
  static inline std::optional<std::filesystem::path> root_;
};

}  // namespace eng
