#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class BundleAsset;
}

namespace wf {

// The store of the scrambled single assets once opened: by name, for the whole run (its object
// survives scene changes). A stored asset is also mounted into the engine's resources.
class AssetsHelper : public eng::Component {
 public:
  static AssetsHelper* Instance() { return Instance_.get(); }

  void Awake() override;

  // Stores an asset under its name; a name stored already is a Fault.
  void SaveAssets(const std::string& assetName, std::shared_ptr<const eng::BundleAsset> obj);
  int GetAssetListCount() const { return static_cast<int>(assetDict.size()); }
  // The stored asset, or none.
  std::shared_ptr<const eng::BundleAsset> GetObjectByName(const std::string& assetName) const;

  std::map<std::string, std::shared_ptr<const eng::BundleAsset>> assetDict;
  // One entry per stored asset: the asset when it is a scene object, else an empty entry. The
  // assets of bundles are files, never scene objects, so every entry is empty.
  std::vector<eng::ObjectRef> objects;

 private:
  static inline eng::Ref<AssetsHelper> Instance_;
};

}  // namespace wf
