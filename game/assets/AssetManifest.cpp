/*
 * Turns the manifest document into a list of bundles with their asset names, checking each name
 * before it is kept.
 */
#include "game/assets/AssetManifest.h"

#include "engine/core/Log.h"
#include "game/assets/BundleStore.h"
#include "game/data/XmlManager.h"

namespace wf {

std::vector<AssetManifest::Bundle> AssetManifest::Read() {
  std::vector<Bundle> bundles;
  // The rows are handles into this document, so it has to stay alive until the loops end.
  auto doc = XmlManager::GetXmlDoc(kDocument);
  for (const pugi::xpath_node& row : doc->select_nodes("/Infos/bundle")) {
    const pugi::xml_node node = row.node();
    Bundle bundle;
    // The values fill AssetBundleInfo by position, and since every field is a string, a changed
    // order would still compile and mix them up.
    bundle.info = {node.attribute("bundleName").value(), node.attribute("url").value(),
                   node.attribute("version").value(), node.attribute("size").value(),
                   node.attribute("sha256").value()};
    // A refused bundle name drops its assets as well, whereas a refused asset name costs only that
    // asset: the bundle stays, even with an empty list.
    if (!BundleStore::IsSafeName(bundle.info.bundleName)) {
      eng::log::Error("the manifest's bundle name '" + bundle.info.bundleName +
                      "' is not a plain file name; the bundle is left out");
      continue;
    }
    for (const pugi::xml_node& asset : node.children("asset")) {
      const std::string name = asset.attribute("assetName").value();
      if (!BundleStore::IsSafeName(name)) {
        eng::log::Error("the manifest's asset name '" + name + "' of bundle '" +
                        bundle.info.bundleName + "' is not a plain name; the asset is left out");
        continue;
      }
      bundle.assetNames.push_back(name);
    }
    bundles.push_back(std::move(bundle));
  }
  return bundles;
}

}  // namespace wf
