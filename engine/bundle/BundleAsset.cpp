/*
 * Totals an asset's file sizes and mounts its files; a file without bytes adds nothing to the
 * total but is still mounted.
 */
#include "engine/bundle/BundleAsset.h"

#include "engine/core/Resources.h"

namespace eng {

std::size_t BundleAsset::byteCount() const {
  std::size_t total = 0;
  for (const BundleFile& file : files_) total += file.bytes ? file.bytes->size() : 0;
  return total;
}

void BundleAsset::Mount() const {
  for (const BundleFile& file : files_) Resources::Mount(file.name, file.bytes);
}

}  // namespace eng
