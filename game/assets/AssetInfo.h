#pragma once

#include <string>

namespace wf {

// One asset: of a manifest bundle (its name inside the bundle and its key in the manager's
// table, with the bundle's address, name and version copied in), or of the scrambled list
// "xml/url" (only the address and the name).
struct AssetInfo {
  std::string url;
  std::string assetName;
  std::string bundleName;
  std::string version;
};

}  // namespace wf
