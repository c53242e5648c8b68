// The saved "SkillInfo" document: level 1 read with it, fought, won and saved.
#include "FuzzLevel.h"
#include "FuzzTarget.h"

WF_FUZZ_TARGET(store_skill_info) {
  fuzz::FightAndWinWith("SkillInfo", data, size);
}
