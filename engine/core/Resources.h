#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The shipped, read-only resources: a folder found beside the executable ("resources"), or
// the one given by `--resources DIR`. Resources are named by path without extension
// ("xml/HeroInfo", "Audio/BGM/bgm0").
//
// Assets opened from asset bundles are mounted here under the same kind of names, so the game
// finds a downloaded picture, clip or text exactly as it finds a shipped one. A mounted file
// hides a shipped file of the same name.
class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  // The root in use; found beside the running executable on first use.
  static const std::filesystem::path& Root();
  // The resources folder beside the running executable (empty when it cannot be told).
  static std::filesystem::path BesideExecutable();

  // A resource as found: the bytes of a mounted file, or a file in the resources folder.
  struct Entry {
    std::string name;            // the resource file's name with extension ("Audio/BGM/bgm3.wav")
    std::filesystem::path file;  // set for a shipped file
    std::shared_ptr<const std::string> bytes;  // set for a mounted file
    bool mounted() const { return bytes != nullptr; }
    std::string extension() const;
  };
  // The resource with one of the extensions, tried in that order, mounted files first;
  // nullopt when none exists.
  static std::optional<Entry> Locate(const std::string& path,
                                     const std::vector<std::string>& extensions);
  // The whole content of an entry. A shipped file that cannot be read is a Fault.
  static std::string ReadAll(const Entry& entry);

  // The file of a shipped resource with one of the given extensions (".xml", ".txt" ...),
  // tried in that order; nullopt when none exists. Mounted files are not files: see Locate.
  static std::optional<std::filesystem::path> Find(const std::string& path,
                                                   const std::vector<std::string>& extensions);
  // A text asset: "<path>.xml", ".txt" or ".json", mounted or shipped. A missing one is a Fault.
  static std::string LoadText(const std::string& path);
  static bool HasText(const std::string& path);
  // Every resource directly in a folder with one of the extensions, shipped or mounted, as
  // resource paths without extension, in byte-wise order of their file names ("bgm0" < "bgm1" <
  // "bgm10" < "bgm2"). A missing folder gives an empty list.
  static std::vector<std::string> ListFolder(const std::string& folder,
                                             const std::vector<std::string>& extensions);

  // Mounts bytes as the resource file `name` (a path with extension, "Sprites/Maps/map3.png").
  // A name that is empty, absolute or climbs out of the resources ("..") is refused with
  // false.
  static bool Mount(const std::string& name, std::shared_ptr<const std::string> bytes);
  static bool IsMounted(const std::string& name);
  // Forgets every mounted file (tests).
  static void UnmountAll();
  // Rises with every mount and unmount, so caches can tell that a missing resource may have
  // arrived since they looked.
  static std::uint64_t MountGeneration() { return generation_; }

  // Whether a resource path stays inside the resources: relative, no empty, "." or ".."
  // segment, no backslash.
  static bool IsSafePath(const std::string& path);

 private:
  static inline std::optional<std::filesystem::path> root_;
  static inline std::map<std::string, std::shared_ptr<const std::string>> mounted_;
  static inline std::uint64_t generation_ = 0;
};

}  // namespace eng
