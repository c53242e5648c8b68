#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// The hero's three skills: Gale Palm, Whirlwind and Thunder Fist.
void registerSkillSounds(SoundCatalog& catalog);

}  // namespace soundgen
