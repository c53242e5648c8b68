// The saved "EnemyList" document: level 1 read with it, fought, won and saved.
#include "FuzzLevel.h"
#include "FuzzTarget.h"

WF_FUZZ_TARGET(store_enemy_list) {
  fuzz::FightAndWinWith("EnemyList", data, size);
}
