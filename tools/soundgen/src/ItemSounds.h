#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// Pickups and scenery: coin, potion, breaking cask, bomb and its fuse.
void registerItemSounds(SoundCatalog& catalog);

}  // namespace soundgen
