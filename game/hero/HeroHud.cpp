#include "game/hero/HeroHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/hero/DisplayBlood.h"
#include "game/hero/PlayJoystick.h"
#include "game/hero/UIHeroBarManager.h"

namespace wf {
namespace {

// A HUD template placed over its parent's rectangle.
eng::GameObject& Place(const char* path, eng::Transform& parent) {
  return eng::Prefabs::Instantiate(path, parent.position(), {}, &parent);
}

}  // namespace

PlayJoystick& HeroHud::Build(eng::Transform& canvas, eng::Transform& ui, eng::Transform& fight) {
  Place(DisplayBlood::kTemplate, ui).transform().SetAsFirstSibling();
  Place(UIHeroBarManager::kTemplate, fight);
  PlayJoystick& joystick = PlayJoystick::Create(canvas);
  // Drawn under the whole HUD: a panel or button over it takes the touch.
  joystick.transform().SetAsFirstSibling();
  joystick.SetEnable(false);  // until the level runs
  return joystick;
}

}  // namespace wf
