/*
 * Compares the enemies' x with the camera's and shows through Set at most one arrow, goTips[0] for
 * enemies to the right or goTips[1] for the left.
 */
#include "game/level/LevelGoTips.h"

#include "engine/core/Transform.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayHud.h"
#include "game/level/CharacterManager.h"

namespace wf {

void LevelGoTips::Check(const eng::ObjectRef& enemyParent, const eng::ObjectRef& camera) {
  CharacterManager* registry = CharacterManager::Instance();
  if (!registry || registry->GetEnemyList().empty() || !GameSetting::isGame) {
    Set(0);
    return;
  }
  if (!enemyParent || !camera) return;
  const float cx = camera->transform().position().x;
  // Every child is visited; the last one that changes the arrows decides what stays shown.
  for (eng::Transform* enemy : enemyParent->transform().children()) {
    const float ex = enemy->position().x;
    // One enemy in reach hides both arrows at once, whatever earlier children set.
    if (ex > cx - kArrowReach && ex < cx + kArrowReach) {
      Set(0);
      return;
    }
    // An enemy exactly kArrowReach away matches no branch and leaves the arrows unchanged.
    if (ex < cx - kArrowReach) {
      Set(-1);
    } else if (ex > cx + kArrowReach && cx < kArrowCameraEnd) {
      Set(1);
    }
  }
}

void LevelGoTips::Set(int i) {
  if (i != 1 && i != -1 && i != 0) return;
  PlayHud::Show(goTips[0], i == 1);
  PlayHud::Show(goTips[1], i == -1);
}

}  // namespace wf
