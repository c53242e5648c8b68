/*
 * Turns the pause key into a press of the on-screen buttons, so key and touch run the same
 * handlers.
 */
#include "game/ui/PauseKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/common/GameSetting.h"
#include "game/common/PadActions.h"
#include "game/common/PlayHud.h"

namespace wf {
namespace {

constexpr const char* kContinue = "UI/pausePanel/panel/btn_continue";

}  // namespace

void PauseKey::Update() {
  if (!eng::Input::GetKeyDown(PadActions::InfoOf(PadActions::Action::Pause).keyboard)) return;
  // The panel is looked at first: while it is shown the key can only continue, whatever isGame
  // says.
  eng::GameObject* panel = PlayHud::Find(PlayHud::kPausePanelPath);
  if (panel && panel->activeInHierarchy()) {
    Click(kContinue);
  } else if (GameSetting::isGame) {
    Click(PlayHud::kPauseButtonPath);
  }
}

bool PauseKey::Click(const char* path) {
  eng::GameObject* object = PlayHud::Find(path);
  if (!object || !object->activeInHierarchy()) return false;
  eng::Button* button = object->GetComponent<eng::Button>();
  // Invoking onClick directly skips the button's own checks, so visibility and interactability are
  // tested here.
  if (!button || !button->IsInteractable()) return false;
  button->onClick.Invoke(button);
  return true;
}

}  // namespace wf
