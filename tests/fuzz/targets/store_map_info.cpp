// The saved "MapInfo" document: level 1 read with it, fought, won and saved.
#include "FuzzLevel.h"
#include "FuzzTarget.h"

WF_FUZZ_TARGET(store_map_info) {
  fuzz::FightAndWinWith("MapInfo", data, size);
}
