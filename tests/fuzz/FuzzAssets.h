#pragma once

#include <string>
#include <vector>

#include "engine/bundle/BundleAsset.h"

namespace fuzz {

// Reads every file of an asset opened from a bundle as the game reads a resource of its kind,
// from where the asset is mounted: a picture decoded as a sprite's, a clip's header read as the
// sound's, a text read whole.
void UseAsset(const eng::BundleAsset& asset);

// A small bundle of these assets, each a text "xml/<asset>.txt", for the targets whose bytes
// are the lists that name bundles rather than a bundle.
std::string SmallBundle(const std::vector<std::string>& assets);

}  // namespace fuzz
