#pragma once

#include <filesystem>
#include <string>

namespace bundlepack {

// Packs the recipe's files from the resources folder into a bundle at `out`, then deletes the
// packed files from the resources folder, so the game can only find them in the bundle. A file
// already moved by an earlier run is taken from the bundle at `out`. Throws on any failure,
// before anything is deleted.
void Pack(const std::filesystem::path& resources, const std::string& recipe,
          const std::filesystem::path& out);

// Writes one scrambled one-asset bundle "<asset>.bytes" into `outFolder` per recipe asset,
// with the cyclic XOR of `key`. The resources folder keeps its files.
void Scramble(const std::filesystem::path& resources, const std::string& recipe,
              const std::filesystem::path& outFolder, const std::string& key);

// Writes the digest (sha256) and size of a built bundle into the manifest's row of the same
// bundle name (the bundle file's name without ".assetbundle").
void Stamp(const std::filesystem::path& manifest, const std::filesystem::path& bundle);

}  // namespace bundlepack
