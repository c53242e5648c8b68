/*
 * Start launches a routine that polls the boss presenter, then logs the fight's start and plays
 * the tween.
 */
#include "game/ui/FightHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenHolder.h"
#include "game/common/GameSetting.h"
#include "game/enemies/BossChanllengeManager.h"

namespace wf {
namespace {

bool BossShows() {
  BossChanllengeManager* presenter = BossChanllengeManager::Instance();
  return presenter && presenter->BossShow;
}

}  // namespace

void FightHelper::Awake() {
  Instance_ = this;
}

void FightHelper::Start() {
  StartRoutine(WaitAndPlay());
}

eng::Routine FightHelper::WaitAndPlay() {
  // The presenter is fetched afresh on each check, so the wait also ends if it goes away. Clearing
  // BossShow below ends the loop without another delay.
  while (BossShows()) {
    co_await eng::WaitSeconds(kLookSeconds);
    if (GameSetting::isGame) {
      if (BossChanllengeManager* presenter = BossChanllengeManager::Instance())
        presenter->BossShow = false;
    }
  }
  eng::log::Event("fight.start", {{"level", std::to_string(GameSetting::curLevelId)}});
  if (tween) tween->PlayForward();
}

}  // namespace wf
