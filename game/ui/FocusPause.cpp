/*
 * Turns a loss of focus into a press of the pause button, so the button's own handlers do the
 * pausing. The button is looked up at that moment, and without one nothing is logged or pressed.
 */
#include "game/ui/FocusPause.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/common/GameSetting.h"

namespace wf {

void FocusPause::Update() {
  if (!eng::Application::focusLostThisFrame()) return;
  if (!GameSetting::isGame || eng::Time::timeScale() == 0) return;
  eng::GameObject* pause = eng::GameObject::Find(kPauseButton);
  eng::Button* button = pause ? pause->GetComponent<eng::Button>() : nullptr;
  if (!button) return;
  eng::log::Event("pause", {{"reason", "focus"}});
  button->Press();
}

}  // namespace wf
