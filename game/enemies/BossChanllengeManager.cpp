#include "game/enemies/BossChanllengeManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"

namespace wf {

void BossChanllengeManager::Awake() {
  _Instance = this;
}

void BossChanllengeManager::Init() {
  LoadPrefabs();
  BossShow = true;
  StartRoutine(ShowBoss());
}

void BossChanllengeManager::LoadPrefabs() {
  bosses.assign(bossNames.size(), nullptr);
  for (size_t i = 0; i < bossNames.size(); ++i) {
    eng::GameObject& boss =
        eng::Prefabs::Instantiate(kTemplateFolder + bossNames[i], kStagePosition, {}, &transform());
    boss.SetActive(false);
    bosses[i] = &boss;
  }
}

int BossChanllengeManager::SlotOfLevel(int levelId) {
  switch (levelId) {
    case 0:
      return 0;
    case 3:
      return 1;
    case 6:
      return 2;
    case 9:
      return 3;
    default:
      return -1;
  }
}

// The course keeps the boss waiting; it comes on in the frame the course ends, and from that
// frame holds the level still (its own frames go on doing so), so the fight starts after it.
eng::Routine BossChanllengeManager::ShowBoss() {
  if (GameManager::CourseRuns()) co_await eng::WaitUntil([] { return !GameManager::CourseRuns(); });
  const int slot = SlotOfLevel(GameSetting::curLevelId);
  if (slot < 0) co_return;
  if (static_cast<size_t>(slot) >= bosses.size() || !bosses[static_cast<size_t>(slot)]) {
    throw eng::Fault("no challenge boss in slot " + std::to_string(slot) + " for level " +
                     std::to_string(GameSetting::curLevelId));
  }
  bosses[static_cast<size_t>(slot)]->SetActive(true);
  GameSetting::isGame = false;
}

}  // namespace wf
