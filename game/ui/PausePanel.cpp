// The pause panel of the play scene, "Canvas/UI/pausePanel" (continue, restart, menu), and the
// pause button at the top right of the HUD root that opens it.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/level/GameManager.h"
#include "game/ui/HudActions.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

// Builds the panel and its opener together because their callbacks show and hide the same `pause`
// object. The three buttons sit 75 apart and are 64 high, which leaves gaps of 11.
void BuildPausePanel() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::GameObject& pause = SceneUi::Layer(PlayHud::kPausePanel, ui);
  eng::Transform& panel = SceneUi::Dialog(pause, {360, 320}, "Paused");
  const eng::Vec2 size{220, 64};
  // Continue is the one button here that hides the panel itself; Restart and Menu only call the
  // manager.
  SceneUi::Button("btn_continue", panel, {{0.5f, 0.5f}, {0, 40}, size}, "Sprites/UI/button",
                  "Continue",
                  HudActions::Then(HudActions::ShowObject(pause, false),
                                   HudActions::OnManager(&GameManager::OnPauseCloseClick)));
  SceneUi::Button("btn_restart", panel, {{0.5f, 0.5f}, {0, -35}, size}, "Sprites/UI/button",
                  "Restart", HudActions::OnManager(&GameManager::OnPasueRestartClick));
  SceneUi::Button("btn_menu", panel, {{0.5f, 0.5f}, {0, -110}, size}, "Sprites/UI/button", "Menu",
                  HudActions::OnManager(&GameManager::OnPauseMenuClick));
  // The pause button hangs on the UI root, not on the panel, so it stays visible while the panel
  // is hidden. Its centre is 44 and 40 in from the top right corner, leaving 12 pixels at the side
  // and 8 above.
  SceneUi::Button(PlayHud::kPauseButton, ui, {{1, 1}, {-44, -40}, {64, 64}}, "Sprites/UI/btn_pause",
                  "",
                  HudActions::Then(HudActions::OnManager(&GameManager::OnPauseClick),
                                   HudActions::ShowObject(pause, true)));
  pause.SetActive(false);
}

// The initializer does the registering as the program starts; the variable exists only to run it.
const bool registered = PlayParts::Register(PlayPart::PausePanel, "pause panel", BuildPausePanel);

}  // namespace
}  // namespace wf
