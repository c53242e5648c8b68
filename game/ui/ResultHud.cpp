#include "game/ui/ResultHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/ui/UICombo.h"
#include "game/ui/UIEnemyCount.h"
#include "game/ui/UIGameReslut.h"

namespace wf {
namespace {

eng::GameObject& Place(const char* path, eng::Transform& parent) {
  return eng::Prefabs::Instantiate(path, parent.position(), {}, &parent);
}

}  // namespace

void ResultHud::Build(eng::Transform& ui, eng::Transform& fight) {
  Place(UICombo::kTemplate, fight);
  Place(UIEnemyCount::kTemplate, fight);
  // Over every other screen of the HUD.
  Place(UIGameReslut::kTemplate, ui);
}

}  // namespace wf
