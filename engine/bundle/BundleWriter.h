#pragma once

#include <string>
#include <vector>

namespace eng {

// Builds an asset bundle (see AssetBundle) in memory: the build's bundle packer and tests
// use it. Entries keep the order they are added in, so the first asset added is the main one.
// The output depends only on what is added: no time stamps.
class BundleWriter {
 public:
  // Adds the resource file `file` ("Sprites/Maps/map3.png") to the asset `asset`.
  void Add(const std::string& asset, const std::string& file, std::string bytes);
  // The archive's bytes. A Fault when libzip fails.
  std::string Finish() const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  std::vector<Entry> entries_;
};

}  // namespace eng
