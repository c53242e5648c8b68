#include "game/scenes/PlayScene.h"

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/common/MyConfig.h"
#include "game/hero/HeroHud.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/level/LoadLevelXml.h"
#include "game/level/MainCamera.h"
#include "game/level/SpawnManager.h"
#include "game/level/TimeManager.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UIDialogue.h"

namespace wf {
namespace {

using Place = SceneUi::Place;

constexpr eng::Vec3 kCameraStart{0, 0, -10};
constexpr eng::Color kDimmer{0, 0, 0, 0.55f};
constexpr eng::Color kParchmentInk{0.11f, 0.08f, 0.06f, 1};
constexpr eng::Color kHudWhite{0.98f, 0.95f, 0.86f, 1};
constexpr float kGameUiSeconds = 0.4f;  // the fight HUD shrinking away when the level ends

// What the level controller is wired to, collected while the HUD is built.
struct Hud {
  eng::GameObject* ui = nullptr;
  eng::GameObject* fight = nullptr;
  eng::Text* countdown = nullptr;
  eng::Text* coins = nullptr;
  eng::Text* knapsackCoins = nullptr;
  eng::GameObject* arrowAhead = nullptr;
  eng::GameObject* arrowBehind = nullptr;
  eng::GameObject* courseWindow = nullptr;
  eng::GameObject* courseBg = nullptr;
  eng::TweenHolder* gameUi = nullptr;
};

// Dark ink around a HUD label, so it reads over the bright sky of every map.
eng::Text& Inked(eng::Text& label) {
  auto& outline = label.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kParchmentInk);
  outline.setEffectDistance({2, -2});
  return label;
}

// A button handler that calls the live level controller, when there is one.
std::function<void()> OnManager(void (GameManager::*handler)()) {
  return [handler] {
    if (GameManager* manager = GameManager::Instance()) (manager->*handler)();
  };
}

std::function<void()> Then(std::function<void()> first, std::function<void()> second) {
  return [first, second] {
    first();
    second();
  };
}

std::function<void()> ShowObject(eng::GameObject& object, bool show) {
  eng::ObjectRef target = &object;
  return [target, show] {
    if (target) target->SetActive(show);
  };
}

void BuildCamera() {
  eng::GameObject& camera = eng::GameObject::Create("Main Camera");
  camera.setTag(eng::Camera::kMainTag);
  camera.transform().setPosition(kCameraStart);
  camera.AddComponent<eng::Camera>();
  camera.AddComponent<MainCamera>();
}

// Panel-sized parchment with a title, centred on a dimmed screen.
eng::Transform& Dialog(eng::GameObject& layer, eng::Vec2 size, const std::string& title) {
  SceneUi::Backdrop("dimmer", layer.transform(), kDimmer);
  eng::Image& panel =
      SceneUi::Picture("panel", layer.transform(), {{0.5f, 0.5f}, {}, size}, "Sprites/UI/panel");
  SceneUi::Label("title", panel.transform(), {{0.5f, 1}, {0, -40}, {size.x - 40, 44}}, title, 30,
                 eng::TextAnchor::MiddleCenter, kParchmentInk);
  return panel.transform();
}

void BuildFightHud(eng::Transform& ui, Hud& hud) {
  eng::GameObject& fight = SceneUi::Layer("fightGameObject", ui);
  hud.fight = &fight;
  hud.countdown =
      &Inked(SceneUi::Label("text_time", fight.transform(), {{0.5f, 1}, {0, -32}, {180, 48}}, "",
                            34, eng::TextAnchor::MiddleCenter, kHudWhite));
  SceneUi::Picture("coin_icon", fight.transform(), {{1, 1}, {-236, -40}, {36, 36}},
                   "Sprites/UI/coin_icon");
  hud.coins =
      &Inked(SceneUi::Label("myMoney_text", fight.transform(), {{1, 1}, {-170, -40}, {90, 36}}, "0",
                            24, eng::TextAnchor::MiddleLeft, kHudWhite));
  hud.arrowAhead = &SceneUi::Picture("goTips_right", fight.transform(),
                                     {{1, 0.5f}, {-90, 30}, {128, 88}}, "Sprites/UI/arrow_right")
                        .gameObject();
  hud.arrowBehind = &SceneUi::Picture("goTips_left", fight.transform(),
                                      {{0, 0.5f}, {90, 30}, {128, 88}}, "Sprites/UI/arrow_left")
                         .gameObject();
  hud.arrowAhead->SetActive(false);
  hud.arrowBehind->SetActive(false);
  hud.gameUi = &fight.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({0, 0, 0}, kGameUiSeconds).FromVector({1, 1, 1}));
}

void BuildPausePanel(eng::Transform& ui, eng::GameObject& pauseButtonOwner) {
  eng::GameObject& pause = SceneUi::Layer("pausePanel", ui);
  eng::Transform& panel = Dialog(pause, {360, 320}, "Paused");
  const eng::Vec2 size{220, 64};
  SceneUi::Button("btn_continue", panel, {{0.5f, 0.5f}, {0, 40}, size}, "Sprites/UI/button",
                  "Continue",
                  Then(ShowObject(pause, false), OnManager(&GameManager::OnPauseCloseClick)));
  SceneUi::Button("btn_restart", panel, {{0.5f, 0.5f}, {0, -35}, size}, "Sprites/UI/button",
                  "Restart", OnManager(&GameManager::OnPasueRestartClick));
  SceneUi::Button("btn_menu", panel, {{0.5f, 0.5f}, {0, -110}, size}, "Sprites/UI/button", "Menu",
                  OnManager(&GameManager::OnPauseMenuClick));
  SceneUi::Button("btn_pause", pauseButtonOwner.transform(), {{1, 1}, {-44, -40}, {64, 64}},
                  "Sprites/UI/btn_pause", "",
                  Then(OnManager(&GameManager::OnPauseClick), ShowObject(pause, true)));
  pause.SetActive(false);
}

// The knapsack screen's frame: its pages come with the knapsack itself.
void BuildKnapsack(eng::Transform& ui, eng::Transform& fight, Hud& hud) {
  eng::GameObject& knapsack = SceneUi::Layer("Knapsack", ui);
  eng::Transform& panel = Dialog(knapsack, {520, 380}, "Knapsack");
  SceneUi::Picture("coin_icon", panel, {{0.5f, 0.5f}, {-40, 0}, {36, 36}}, "Sprites/UI/coin_icon");
  hud.knapsackCoins = &SceneUi::Label("myMoney_UI_text", panel, {{0.5f, 0.5f}, {30, 0}, {100, 36}},
                                      "0", 26, eng::TextAnchor::MiddleLeft, kParchmentInk);
  SceneUi::Button("btn_close", panel, {{1, 1}, {-30, -30}, {56, 56}}, "Sprites/UI/btn_close", "",
                  Then(OnManager(&GameManager::OnCloseKnapsackClick), ShowObject(knapsack, false)));
  SceneUi::Button("btn_bag", fight, {{1, 1}, {-112, -40}, {64, 64}}, "Sprites/UI/btn_bag", "",
                  Then(OnManager(&GameManager::OnOpenKnapsackClick), ShowObject(knapsack, true)));
  knapsack.SetActive(false);
}

void BuildCourse(eng::Transform& ui, Hud& hud) {
  eng::Image& backdrop = SceneUi::Backdrop("courseBg", ui, kDimmer);
  hud.courseBg = &backdrop.gameObject();
  eng::GameObject& window =
      SceneUi::Element("courseWindow", ui, {{0.5f, 0.5f}, {0, 60}, {560, 160}});
  window.AddComponent<eng::Image>("Sprites/UI/dialog_box");
  SceneUi::Label("text", window.transform(), {{0.5f, 0.5f}, {}, {500, 120}}, "", 22,
                 eng::TextAnchor::MiddleCenter, kParchmentInk);
  hud.courseWindow = &window;
  hud.courseBg->SetActive(false);
}

Hud BuildHud() {
  Hud hud;
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  hud.ui = &ui;
  BuildFightHud(ui.transform(), hud);
  HeroHud::Build(canvas.transform(), ui.transform(), hud.fight->transform());
  BuildCourse(ui.transform(), hud);
  BuildPausePanel(ui.transform(), ui);
  BuildKnapsack(ui.transform(), hud.fight->transform(), hud);
  // The notice pops up over every screen of the HUD.
  eng::Prefabs::Instantiate(UIDialogue::kTemplate, ui.transform().position(), {}, &ui.transform());
  hud.fight->SetActive(false);  // the map start shows it
  ui.SetActive(false);          // the level controller shows it at creation
  return hud;
}

template <class T>
T& Manager(const char* name) {
  return eng::GameObject::Create(name).AddComponent<T>();
}

eng::AudioSource& Source(eng::GameObject& owner, const char* name) {
  return eng::GameObject::Create(name, &owner.transform()).AddComponent<eng::AudioSource>();
}

void WireController(GameManager& manager, const Hud& hud, eng::GameObject& self) {
  manager.uiManager = hud.ui;
  manager.configManager = eng::World::Instance().FindObjectOfType<MyConfig>();
  manager.mCharacterManager = eng::World::Instance().FindObjectOfType<CharacterManager>();
  manager.loadXmlManager = eng::World::Instance().FindObjectOfType<LoadLevelXml>();
  manager.mSpawnManager = eng::World::Instance().FindObjectOfType<SpawnManager>();
  manager.goTips = {hud.arrowAhead, hud.arrowBehind};
  manager.myMoney_text = hud.coins;
  manager.myMoney_UI_text = hud.knapsackCoins;
  manager.courseWindow = hud.courseWindow;
  manager.courseBg = hud.courseBg;
  manager.fightGameObject = hud.fight;
  manager.GameUI = hud.gameUi;
  manager._soundSource = &Source(self, "SoundSource");
  manager._bgmSource = &Source(self, "BgmSource");
}

}  // namespace

void BuildPlayScene() {
  GameLayers::Define();
  BuildCamera();
  const Hud hud = BuildHud();
  Manager<MyConfig>("MyConfig");
  Manager<HeroInfoManager2D>("HeroInfoManager");
  SpawnManager& spawner = Manager<SpawnManager>("SpawnManager");
  spawner.myPool = &spawner.gameObject().AddComponent<eng::ObjectPool>();
  Manager<CharacterManager>("CharacterManager");
  // Before the controller, so that it knows the level when the controller asks for the layout.
  Manager<LoadLevelXml>("LoadLevelXml");
  // The controller is wired before its creation work runs, then sets the level up.
  eng::Prefabs::Build("GameManager", [&hud](eng::GameObject& root) {
    WireController(root.AddComponent<GameManager>(), hud, root);
  });
  // After the controller: it has given the timer the level's time when the timer first shows it.
  TimeManager& timer = Manager<TimeManager>("TimeManager");
  timer.text_time = hud.countdown;
}

namespace {
const bool registered = eng::Scenes::Register(GameSetting::level_play, "play", BuildPlayScene);
}  // namespace

}  // namespace wf
