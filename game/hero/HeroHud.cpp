#include "game/hero/HeroHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/hero/CombatButtons.h"
#include "game/hero/DisplayBlood.h"
#include "game/hero/PlayJoystick.h"
#include "game/hero/UIHeroBarManager.h"

namespace wf {
namespace {

// A HUD template placed over its parent's rectangle.
eng::GameObject& Place(const char* path, eng::Transform& parent) {
  return eng::Prefabs::Instantiate(path, parent.position(), {}, &parent);
}

void BuildHeroHud() {
  HeroHud::Build(eng::GameObject::Require(PlayHud::kCanvas).transform(),
                 PlayHud::Require(PlayHud::kUi).transform(),
                 PlayHud::Require(PlayHud::kFightPath).transform());
}

const bool registered = PlayParts::Register(PlayPart::HeroHud, "hero HUD", BuildHeroHud);

}  // namespace

PlayJoystick& HeroHud::Build(eng::Transform& canvas, eng::Transform& ui, eng::Transform& fight) {
  Place(DisplayBlood::kTemplate, ui).transform().SetAsFirstSibling();
  Place(UIHeroBarManager::kTemplate, fight);
  CombatButtons::Build(fight);
  PlayJoystick& joystick = PlayJoystick::Create(canvas);
  // Drawn under the whole HUD: a panel or button over it takes the touch.
  joystick.transform().SetAsFirstSibling();
  joystick.SetEnable(false);  // until the level runs
  return joystick;
}

}  // namespace wf
