/*
 * Finds HUD objects in two steps, the canvas by name and then the path below its transform; a
 * missing canvas or child gives null from Find and a Fault from Require, and nothing is cached
 * between calls.
 */
#include "game/common/PlayHud.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace wf {

eng::GameObject* PlayHud::Find(std::string_view pathBelowCanvas) {
  eng::GameObject* canvas = eng::GameObject::Find(kCanvas);
  if (!canvas) return nullptr;
  eng::Transform* found = canvas->transform().Find(pathBelowCanvas);
  return found ? &found->gameObject() : nullptr;
}

eng::GameObject& PlayHud::Require(std::string_view pathBelowCanvas) {
  if (eng::GameObject* found = Find(pathBelowCanvas)) return *found;
  throw eng::Fault("the HUD has no '" + std::string(kCanvas) + "/" + std::string(pathBelowCanvas) +
                   "'");
}

}  // namespace wf
