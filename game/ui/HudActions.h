#pragma once

#include <functional>

namespace eng {
class GameObject;
}

namespace wf {

class GameManager;

// Click handlers for the play scene's HUD buttons, made of small pieces.
class HudActions {
 public:
  using Action = std::function<void()>;

  // Calls the handler of the live level controller, when there is one.
  static Action OnManager(void (GameManager::*handler)());
  // Runs first, then second.
  static Action Then(Action first, Action second);
  // Shows or hides the object while it exists.
  static Action ShowObject(eng::GameObject& object, bool show);
};

}  // namespace wf
