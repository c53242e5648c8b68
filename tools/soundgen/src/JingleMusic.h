#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// Pieces played once: the win fanfare, the defeat phrase and the boss sting.
void registerJingleMusic(SoundCatalog& catalog);

}  // namespace soundgen
