#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

// One file of an asset: its resource file name ("Sprites/Maps/map3.png") and its bytes.
struct BundleFile {
  std::string name;
  std::shared_ptr<const std::string> bytes;
};

// An asset read out of an asset bundle: a picture, a clip, a text or a template's data, as the
// resource files it is made of. It lives on after its bundle is released.
class BundleAsset {
 public:
  BundleAsset(std::string name, std::vector<BundleFile> files)
      : name_(std::move(name)), files_(std::move(files)) {}

  const std::string& name() const { return name_; }
  const std::vector<BundleFile>& files() const { return files_; }
  std::size_t byteCount() const;

  // Puts the asset's files into the engine's resources (eng::Resources), where they hide
  // shipped files of the same names.
  void Mount() const;

 private:
  std::string name_;
  std::vector<BundleFile> files_;
};

}  // namespace eng
