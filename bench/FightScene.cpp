/*
 * Builds a crowded fight to be drawn as a still frame: it loads a level, ticks it until it
 * settles, adds posed fighters and effects around the camera, and ticks once more. Drawing is left
 * to the caller. The world, input, audio and data path it sets up are global to the process, so
 * two scenes must not be alive at once.
 */
#include "FightScene.h"

#include <unistd.h>

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/prefabs/TestFighter.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 5;
// The ground band the fighters stand on, in world units around the camera.
constexpr float kGroundTop = -0.6f;
constexpr float kGroundBottom = -1.9f;
constexpr float kHalfWidth = 3.6f;

// Kinds and mid-fight frames, drawn in turn.
constexpr std::array<const char*, 8> kKinds{"1001", "1002", "1003", "1004",
                                            "1001", "1002", "2001", "2002"};
constexpr std::array<const char*, 8> kPoses{"atk1_1", "idle_0", "run_2",    "hurt_0",
                                            "atk2_1", "fly_1",  "skill1_2", "getup_2"};

// x is an offset from the camera, but y is a world height, as in the ground band.
struct Effect {
  const char* sprite;
  float x, y;
};
constexpr std::array<Effect, 6> kEffects{{{"Sprites/Effects/spark_1", 0.6f, -0.4f},
                                          {"Sprites/Effects/bigspark_2", -1.8f, -0.7f},
                                          {"Sprites/Effects/skill2002_1", 0.0f, -1.2f},
                                          {"Sprites/Effects/dust_0", 2.2f, -1.6f},
                                          {"Sprites/Effects/appear_2", -3.0f, -1.0f},
                                          {"Sprites/Effects/death_1", 3.1f, -0.9f}}};

void Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    eng::Input::BeginFrame();
    eng::World::Instance().Tick(kFrame);
  }
}

}  // namespace

// The process id in the folder's name keeps benchmarks running side by side out of each other's
// data. The level is loaded before anything is added because both Add methods read the main
// camera's position.
FightScene::FightScene(int enemies)
    : data_(std::filesystem::temp_directory_path() /
            ("wf_fight_bench_" + std::to_string(::getpid()))) {
  eng::World::Instance().Clear();
  eng::Input::Reset();
  eng::Audio::UseSilentBackend();
  eng::files::SetPersistentDataPath(data_);
  eng::Scenes::Install();
  wf::GameLayers::Define();
  wf::GameSetting::curLevelId = 1;
  eng::Scenes::Load(wf::GameSetting::level_play);
  Step(kSettleFrames);
  AddEnemies(enemies);
  AddEffects();
  Step(1);
}

// The world goes first, while its objects still have their data folder. The error code keeps a
// failed removal from throwing out of the destructor.
FightScene::~FightScene() {
  eng::World::Instance().Clear();
  eng::files::SetPersistentDataPath({});
  std::error_code ec;
  std::filesystem::remove_all(data_, ec);
}

void FightScene::AddEnemies(int count) {
  eng::Vec3 centre = eng::Camera::main()->transform().position();
  for (int i = 0; i < count; ++i) {
    // Spread over the band in a grid that fills it whatever the count.
    float fx = (i * 7 % 20 + 0.5f) / 20;
    float fy = (i * 3 % 5 + 0.5f) / 5;
    // Fighter 3 gets fx 0.075 and fy 0.9, so it stands 3.06 left of the camera at y -1.77. Places
    // repeat after 20 fighters.
    eng::Vec3 at{centre.x - kHalfWidth + fx * 2 * kHalfWidth,
                 kGroundTop + fy * (kGroundBottom - kGroundTop), 0};
    eng::GameObject& fighter = eng::Prefabs::Instantiate(wf::TestFighter::kPath, at);
    if (i % 2) fighter.transform().setLocalScale({-1, 1, 1});
    // Posed by hand: the benchmark draws a still frame, so the animator stays out of it.
    if (auto* animator = fighter.GetComponent<eng::Animator>()) animator->SetEnabled(false);
    auto* body = fighter.transform().Find("body");
    // Both tables have eight entries, so a kind's slot fixes its pose: fighter 10 takes slot 2,
    // "1003/run_2".
    std::string sprite = std::string("Sprites/Fighters/") + kKinds[i % kKinds.size()] + "/" +
                         kPoses[i % kPoses.size()];
    body->gameObject().GetComponent<eng::SpriteRenderer>()->SetSpriteName(sprite);
    // A lower fighter gets a higher order, about 73 in the top row and 177 in the bottom one, so
    // nearer fighters overlap those behind.
    body->gameObject().GetComponent<eng::SpriteRenderer>()->setSortingOrder(
        static_cast<int>(-at.y * 100));
  }
}

void FightScene::AddEffects() {
  eng::Vec3 centre = eng::Camera::main()->transform().position();
  for (const Effect& e : kEffects) {
    eng::GameObject& o = eng::GameObject::Create("effect");
    o.transform().setPosition({centre.x + e.x, e.y, 0});
    auto& sprite = o.AddComponent<eng::SpriteRenderer>(e.sprite);
    sprite.setSortingLayerName("ForeGround");
    sprite.SetColor({1, 1, 1, 0.9f});
  }
}
