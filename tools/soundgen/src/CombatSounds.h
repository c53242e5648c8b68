#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// Punches, heavy blows, swings, footsteps, falls and the fighters' voices.
void registerCombatSounds(SoundCatalog& catalog);

}  // namespace soundgen
