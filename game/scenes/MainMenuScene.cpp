#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/BgmManager.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayEffectSound.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SceneUi.h"
#include "game/ui/StartScene.h"

// The title screen: the painted valley with Feng on his crag, the game's name, and the way in.
namespace wf {
namespace {

constexpr float kColumnX = 232;  // the buttons' column, under the title, left of the hero
constexpr eng::Vec2 kStart{250, 84};
constexpr eng::Vec2 kSmall{210, 62};
constexpr eng::Vec2 kMusicButton{72, 72};

// Calls a handler of the main menu's component, when it is there.
std::function<void()> OnMenu(void (StartScene::*handler)()) {
  return [handler] {
    eng::GameObject* menu = eng::GameObject::Find(StartScene::kObjectName);
    if (StartScene* start = menu ? menu->GetComponent<StartScene>() : nullptr) (start->*handler)();
  };
}

void BuildButtons(eng::Transform& ui, StartScene& start) {
  MenuWidgets::Button("btn_start", ui, {{0, 1}, {kColumnX, -262}, kStart}, "Start",
                      OnMenu(&StartScene::OnStartClick));
  MenuWidgets::Button("btn_more", ui, {{0, 1}, {kColumnX, -344}, kSmall}, "More Games",
                      OnMenu(&StartScene::OnMoreClick));
  MenuWidgets::Button("btn_exit", ui, {{0, 1}, {kColumnX, -414}, kSmall}, "Exit",
                      OnMenu(&StartScene::OnExitClick));
  eng::Button& music = MenuWidgets::IconButton("btn_music", ui, {{1, 1}, {-52, -48}, kMusicButton},
                                               start.musicOpen, OnMenu(&StartScene::OnMusicClick));
  start.musicButton = music.gameObject().GetComponent<eng::Image>();
}

}  // namespace

void BuildMainMenu() {
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  MenuWidgets::Backdrop(ui.transform(), 0);
  SceneUi::Picture("title", ui.transform(), {{0, 1}, {kColumnX + 10, -112}, {440, 151}},
                   "Sprites/UI/title");
  // The background-music keeper: the first one survives scene loads, later ones go with the
  // menu they came with.
  eng::GameObject::Create(BgmManager::kSurvivorName).AddComponent<BgmManager>();
  // The menu's component is wired before it wakes: test mode, music and switch come from it.
  eng::Prefabs::Build(StartScene::kObjectName, [&ui](eng::GameObject& root) {
    StartScene& start = root.AddComponent<StartScene>();
    start.isTest = StartScene::sceneIsTest;
    eng::AudioSource& music = root.AddComponent<eng::AudioSource>();
    PlayEffectSound::Attach(music, AudioType::Music);
    start.bgMusic = &music;
    BuildButtons(ui.transform(), start);
  });
}

namespace {
const bool registered = eng::Scenes::Register(GameSetting::level_mainMenu, "menu", BuildMainMenu);
}  // namespace

}  // namespace wf
