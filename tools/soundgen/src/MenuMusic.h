#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// The main menu's calm loop.
void registerMenuMusic(SoundCatalog& catalog);

}  // namespace soundgen
