#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// One loop per stage, listed in stage order under "Audio/BGM".
void registerStageMusic(SoundCatalog& catalog);

}  // namespace soundgen
