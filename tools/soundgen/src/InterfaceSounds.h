#pragma once

#include "SoundCatalog.h"

namespace soundgen {

// Menus and shop: boss warning, upgrade, buy, refuse, page turn and button clicks.
void registerInterfaceSounds(SoundCatalog& catalog);

}  // namespace soundgen
