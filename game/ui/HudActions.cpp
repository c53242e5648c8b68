/*
 * Builds closures that look up their target when clicked, not when made, so a button can be wired
 * before the level controller exists.
 */
#include "game/ui/HudActions.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/level/GameManager.h"

namespace wf {

HudActions::Action HudActions::OnManager(void (GameManager::*handler)()) {
  return [handler] {
    if (GameManager* manager = GameManager::Instance()) (manager->*handler)();
  };
}

HudActions::Action HudActions::Then(Action first, Action second) {
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

HudActions::Action HudActions::ShowObject(eng::GameObject& object, bool show) {
  // The closure may outlive the object, so it holds a checked ref and does nothing once the object
  // is gone.
  eng::ObjectRef target = &object;
  return [target, show] {
    if (target) target->SetActive(show);
  };
}

}  // namespace wf
