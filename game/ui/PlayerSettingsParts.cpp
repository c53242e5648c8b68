// Where the player's settings join the game's screens: in a level, the saved touch layout on the
// fight HUD, the key prompts on its buttons, the pause key, and the settings screen behind a
// gear on the pause panel's settings card; on the title screen, the settings screen behind a
// gear beside the music button.

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/GameSetting.h"
#include "game/common/HudControls.h"
#include "game/common/PadActions.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/HudLayoutApplier.h"
#include "game/ui/InputPrompt.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/PauseKey.h"
#include "game/ui/SceneUi.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/UIDialogue.h"

namespace wf {
namespace {

using Action = PadActions::Action;

constexpr const char* kGearSprite = "Sprites/UI/btn_settings";
constexpr const char* kPauseCard = "UI/pausePanel/settings";

std::function<void()> Opens(SettingsScreen& screen) {
  eng::Ref<SettingsScreen> target(&screen);
  return [target] {
    if (SettingsScreen* s = target.get()) s->Open();
  };
}

void Prompts() {
  const std::pair<HudControl, Action> prompted[] = {
      {HudControl::Attack, Action::Attack}, {HudControl::Dodge, Action::Dodge},
      {HudControl::Skill1, Action::Skill1}, {HudControl::Skill2, Action::Skill2},
      {HudControl::Skill3, Action::Skill3}, {HudControl::Pause, Action::Pause}};
  for (auto [control, action] : prompted) {
    if (eng::GameObject* object = PlayHud::Find(HudControls::Info(control).path))
      InputPrompt::Attach(*object, action);
  }
}

void BuildPlaySettings() {
  eng::GameObject::Create(HudLayoutApplier::kName).AddComponent<HudLayoutApplier>().Apply();
  Prompts();
  eng::GameObject::Create(PauseKey::kName).AddComponent<PauseKey>();
  eng::GameObject* ui = PlayHud::Find(PlayHud::kUi);
  if (!ui) return;
  SettingsScreen& screen = SettingsScreen::Build(ui->transform(), true);
  // The notice still draws over every screen of the HUD, these too.
  if (UIDialogue* notice = UIDialogue::Instance()) notice->transform().SetAsLastSibling();
  if (eng::GameObject* card = PlayHud::Find(kPauseCard)) {
    MenuWidgets::IconButton("btn_settings", card->transform(), {{1, 1}, {-34, -36}, {52, 52}},
                            kGearSprite, Opens(screen));
  }
}

const bool inLevel =
    PlayParts::Register(PlayPart::PlayerSettings, "player settings", BuildPlaySettings);

// Beside the music button of the title screen.
void BuildMenuSettings() {
  eng::GameObject* ui = eng::GameObject::Find("Canvas/UI");
  if (!ui) return;
  SettingsScreen& screen = SettingsScreen::Build(ui->transform(), false);
  MenuWidgets::IconButton("btn_settings", ui->transform(), {{1, 1}, {-132, -48}, {72, 72}},
                          kGearSprite, Opens(screen));
}

const bool onTitle = eng::Scenes::Extend(GameSetting::level_mainMenu, BuildMenuSettings);

}  // namespace
}  // namespace wf
