// The saved "HeroInfo" document: level 1 read with it, fought, won and saved.
#include "FuzzLevel.h"
#include "FuzzTarget.h"

WF_FUZZ_TARGET(store_hero_info) {
  fuzz::FightAndWinWith("HeroInfo", data, size);
}
