#pragma once

namespace wf {

class LevelCombo;

// What a level writes to the player's documents: the next level unlocked, the level's best
// combo, the hero's lasting stats. The coins are the purse's (LevelPurse::Save).
class LevelSaves {
 public:
  // "1" (isLock true) or "0" into the lock of the levelLock row of levelId.
  static void SetLevelState(int levelId, bool isLock);
  // The combo counter's best chain into the level's row of the map document.
  static void SaveMaxCombo(int levelId, LevelCombo& combo);
  // hp, mp, atk and def of the hero's stats, through the hero-info keeper when there is one.
  static void SaveHeroInfo();
};

}  // namespace wf
