// The level's parts of the play scene: the camera, the level's managers in their creation
// order, the level controller wired to the HUD, and the level timer. The parts' order is in
// game/common/PlayParts.h.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Text.h"
#include "game/common/MyConfig.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/level/LoadLevelXml.h"
#include "game/level/MainCamera.h"
#include "game/level/SpawnManager.h"
#include "game/level/TimeManager.h"

namespace wf {
namespace {

constexpr eng::Vec3 kCameraStart{0, 0, -10};

void BuildCamera() {
  eng::GameObject& camera = eng::GameObject::Create("Main Camera");
  camera.setTag(eng::Camera::kMainTag);
  camera.transform().setPosition(kCameraStart);
  camera.AddComponent<eng::Camera>();
  camera.AddComponent<MainCamera>();
}

template <class T>
T& Manager(const char* name) {
  return eng::GameObject::Create(name).AddComponent<T>();
}

void BuildSpawner() {
  SpawnManager& spawner = Manager<SpawnManager>("SpawnManager");
  spawner.myPool = &spawner.gameObject().AddComponent<eng::ObjectPool>();
}

// A HUD label by its path below the canvas; empty when the HUD has none.
eng::Ref<eng::Text> HudText(std::string_view path) {
  eng::GameObject* object = PlayHud::Find(path);
  return object ? object->GetComponent<eng::Text>() : nullptr;
}

eng::AudioSource& Source(eng::GameObject& owner, const char* name) {
  return eng::GameObject::Create(name, &owner.transform()).AddComponent<eng::AudioSource>();
}

// The controller is wired to the HUD (still hidden) before its creation work runs.
void WireController(GameManager& manager, eng::GameObject& self) {
  eng::World& world = eng::World::Instance();
  manager.uiManager = PlayHud::Find(PlayHud::kUi);
  manager.configManager = world.FindObjectOfType<MyConfig>();
  manager.mCharacterManager = world.FindObjectOfType<CharacterManager>();
  manager.loadXmlManager = world.FindObjectOfType<LoadLevelXml>();
  manager.mSpawnManager = world.FindObjectOfType<SpawnManager>();
  manager.goTips = {PlayHud::Find(PlayHud::kArrowAheadPath),
                    PlayHud::Find(PlayHud::kArrowBehindPath)};
  manager.myMoney_text = HudText(PlayHud::kCoinsPath);
  manager.myMoney_UI_text = HudText(PlayHud::kKnapsackCoinsPath);
  manager.courseWindow = PlayHud::Find(PlayHud::kCourseWindowPath);
  manager.courseBg = PlayHud::Find(PlayHud::kCourseBgPath);
  manager.fightGameObject = PlayHud::Find(PlayHud::kFightPath);
  manager.showVedioWindow = PlayHud::Find(PlayHud::kReviveWindowPath);
  manager.GameUI =
      manager.fightGameObject ? manager.fightGameObject->GetComponent<eng::TweenHolder>() : nullptr;
  manager._soundSource = &Source(self, "SoundSource");
  manager._bgmSource = &Source(self, "BgmSource");
}

void BuildController() {
  eng::Prefabs::Build("GameManager", [](eng::GameObject& root) {
    WireController(root.AddComponent<GameManager>(), root);
  });
}

// After the controller: it has given the timer the level's time when the timer first shows it.
void BuildTimer() {
  Manager<TimeManager>("TimeManager").text_time = HudText(PlayHud::kCountdownPath);
}

const bool registered = [] {
  PlayParts::Register(PlayPart::Camera, "camera", BuildCamera);
  PlayParts::Register(PlayPart::Config, "config", [] { Manager<MyConfig>("MyConfig"); });
  PlayParts::Register(PlayPart::HeroRecord, "hero-info keeper",
                      [] { Manager<HeroInfoManager2D>("HeroInfoManager"); });
  PlayParts::Register(PlayPart::Spawner, "spawner", BuildSpawner);
  PlayParts::Register(PlayPart::Registry, "character registry",
                      [] { Manager<CharacterManager>("CharacterManager"); });
  PlayParts::Register(PlayPart::Layout, "layout", [] { Manager<LoadLevelXml>("LoadLevelXml"); });
  PlayParts::Register(PlayPart::LevelController, "level controller", BuildController);
  PlayParts::Register(PlayPart::LevelTimer, "level timer", BuildTimer);
  return true;
}();

}  // namespace
}  // namespace wf
