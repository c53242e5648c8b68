#include "game/enemies/EnemyPlayParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/enemies/BarFollow.h"
#include "game/enemies/BossChanllengeManager.h"
#include "game/enemies/BossWarn.h"
#include "game/enemies/ChatWindow.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/mBossBar.h"

namespace wf {
namespace {

// A HUD template placed over its parent's rectangle.
eng::GameObject& Place(const char* path, eng::Transform& parent) {
  return eng::Prefabs::Instantiate(path, parent.position(), {}, &parent);
}

void BuildEnemyHud() {
  EnemyPlayParts::BuildHud(eng::GameObject::Require(PlayHud::kCanvas).transform(),
                           PlayHud::Require(PlayHud::kUi).transform(),
                           PlayHud::Require(PlayHud::kFightPath).transform());
}

const bool registered = [] {
  PlayParts::Register(PlayPart::EnemyHud, "enemy HUD", BuildEnemyHud);
  PlayParts::Register(PlayPart::Enemies, "enemy managers", EnemyPlayParts::BuildManagers);
  return true;
}();

}  // namespace

// Each is wired before its creation work runs.
void EnemyPlayParts::BuildManagers() {
  eng::Prefabs::Build("EnemyManager", [](eng::GameObject& root) {
    root.AddComponent<EnemyManager>().enemyNames = {"1001", "1002", "1003", "1004",
                                                    "2001", "2002", "2003", "2004"};
  });
  eng::Prefabs::Build("BossChanllengeManager", [](eng::GameObject& root) {
    root.AddComponent<BossChanllengeManager>().bossNames = {"Challenge2004", "Challenge2001",
                                                            "Challenge2002", "Challenge2003"};
  });
}

// The bars' holder covers the canvas exactly, unscaled, so a bar's local point is a point of
// the canvas.
void EnemyPlayParts::BuildHud(eng::Transform& canvas, eng::Transform& ui, eng::Transform& fight) {
  eng::GameObject& bars = eng::GameObject::Create(BarFollow::kHolderName, &canvas);
  eng::RectTransform::Of(bars).Stretch();
  bars.transform().setLocalScale({1, 1, 1});
  bars.transform().SetSiblingIndex(ui.GetSiblingIndex());  // under the whole HUD
  Place(mBossBar::kTemplate, fight);
  Place(BossWarn::kTemplate, ui);
  Place(ChatWindow::kTemplate, ui);
}

}  // namespace wf
