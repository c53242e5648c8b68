/*
 * At static initialisation this registers two builders as parts of the play scene. Each builder
 * later instantiates its templates under an object that must exist by then: the counters go under
 * the fight HUD and the result screen under the HUD root.
 */
#include "game/ui/ResultHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/UICombo.h"
#include "game/ui/UIEnemyCount.h"
#include "game/ui/UIGameReslut.h"

namespace wf {
namespace {

// A HUD template placed over its parent's rectangle.
eng::GameObject& Place(const char* path, eng::Transform& parent) {
  // The empty braces leave the third argument at its default; the parent's own position puts the
  // template's origin on the parent's.
  return eng::Prefabs::Instantiate(path, parent.position(), {}, &parent);
}

const bool registered = [] {
  PlayParts::Register(PlayPart::FightCounters, "combo and enemy counters",
                      ResultHud::BuildCounters);
  PlayParts::Register(PlayPart::ResultScreen, "result screen", ResultHud::BuildResultScreen);
  return true;
}();

}  // namespace

void ResultHud::BuildCounters() {
  // Require comes first, so the fight HUD's part has to be built before this one.
  eng::Transform& fight = PlayHud::Require(PlayHud::kFightPath).transform();
  Place(UICombo::kTemplate, fight);
  Place(UIEnemyCount::kTemplate, fight);
}

void ResultHud::BuildResultScreen() {
  Place(UIGameReslut::kTemplate, PlayHud::Require(PlayHud::kUi).transform());
}

}  // namespace wf
