#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/BgmManager.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/host/MessageToJava.h"
#include "game/ui/SceneUi.h"

// Plain stand-ins for the main menu, the level select and the loading screen until their own
// screens are built: each shows its name and leads on, so every scene change already works.
namespace wf {
namespace {

using Place = SceneUi::Place;

constexpr eng::Color kBackdrop{0.16f, 0.12f, 0.09f, 1};
constexpr eng::Color kTitleInk{0.98f, 0.92f, 0.76f, 1};
constexpr int kLevelColumns = 5;
constexpr int kLevelCaption = 15;
constexpr eng::Vec2 kLevelButton{150, 56};
constexpr eng::Vec2 kLevelSpacing{160, 72};

eng::Transform& Screen(const std::string& title) {
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  SceneUi::Backdrop("backdrop", ui.transform(), kBackdrop);
  SceneUi::Label("title", ui.transform(), {{0.5f, 1}, {0, -60}, {600, 60}}, title, 40,
                 eng::TextAnchor::MiddleCenter, kTitleInk);
  return ui.transform();
}

void BuildMainMenu() {
  eng::Time::setTimeScale(1);
  eng::Transform& ui = Screen("Main Menu");
  eng::GameObject::Create("BgmManager").AddComponent<BgmManager>();
  SceneUi::Button("btn_start", ui, {{0.5f, 0.5f}, {0, -20}, {240, 84}}, "Sprites/UI/button",
                  "Start", [] { eng::Scenes::Load(GameSetting::level_select); });
}

void ChooseLevel(int levelId) {
  GameSetting::curLevelId = levelId;
  GameSetting::LoadSceneOnLoading(GameSetting::level_play);
  MessageToJava::StartButtonToJava();
}

// One button per level, in the order of the level list; locked levels ("0") cannot be chosen.
void BuildLevelButtons(eng::Transform& ui) {
  int index = 0;
  for (const pugi::xml_node& row : XmlManager::GetXml("levelLock", "/Infos/Info", false)) {
    const int id = XmlValue::Int(row, "id");
    const bool playable = std::string(row.attribute("lock").value()) != "0";
    const eng::Vec2 at{(static_cast<float>(index % kLevelColumns) - 2) * kLevelSpacing.x,
                       70 - static_cast<float>(index / kLevelColumns) * kLevelSpacing.y};
    eng::Button& button = SceneUi::Button(
        "level_" + std::to_string(id), ui, {{0.5f, 0.5f}, at, kLevelButton}, "Sprites/UI/button",
        std::to_string(id) + " " + row.attribute("name").value(), [id] { ChooseLevel(id); },
        kLevelCaption);
    button.setInteractable(playable);
    ++index;
  }
}

void BuildLevelSelect() {
  eng::Transform& ui = Screen("Level Select");
  eng::GuardedNamed("LevelSelect", "scene", "levels", [&ui] { BuildLevelButtons(ui); });
}

// Opens the next scene as soon as its background load is ready.
void BuildLoading() {
  Screen("Loading");
  eng::Scenes::LoadAsync(GameSetting::NextSceneId);
}

const bool registered = [] {
  eng::Scenes::Register(GameSetting::level_mainMenu, "menu", BuildMainMenu);
  eng::Scenes::Register(GameSetting::level_select, "select", BuildLevelSelect);
  eng::Scenes::Register(GameSetting::level_loading, "loading", BuildLoading);
  return true;
}();

}  // namespace
}  // namespace wf
