#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/Actor.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/enemies/ACTEnemy.h"
#include "game/enemies/ACTEnemyData.h"
#include "game/enemies/BarFollow.h"
#include "game/level/CharacterManager.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/MainCamera.h"
#include "game/level/Map.h"
#include "game/prefabs/TestFighter.h"

namespace wf::testing {

// A hero stand-in that counts the blows it takes. Big blows are counted, not flown, so one
// stand-in can take many in a row.
class ProbeHero : public Actor {
 public:
  int normalHits = 0;
  int bigHits = 0;
  int lastValue = 0;

 protected:
  void OnTakeDamage(eng::GameObject&, int val) override {
    ++normalHits;
    lastValue = val;
  }
  void OnTakeBigDamage(eng::GameObject&, int val) override {
    ++bigHits;
    lastValue = val;
  }
};

// The pieces of a play scene the enemies reach for, without the level controller: the camera
// looking at the origin, the HUD canvas with "Canvas/UI" and the bars' "BarManager", the
// registry with a hero stand-in named "Hero", and the map strip. The game switch is on and the
// random generator seeded. Frames are 0.02 s, one physics step each.
class EnemyFixture : public DataDirFixture {
 protected:
  static constexpr float kStep = eng::Time::kFixedDeltaTime;

  void SetUp() override {
    DataDirFixture::SetUp();
    eng::Random::Seed(20240613);
    GameLayers::Define();
    GameSetting::isGame = true;
    eng::GameObject& camera = eng::GameObject::Create("Main Camera");
    camera.setTag(eng::Camera::kMainTag);
    camera.transform().setPosition({0, 0, MainCamera::kCameraZ});
    camera.AddComponent<eng::Camera>();
    camera_ = &camera.AddComponent<MainCamera>();
    eng::GameObject& canvas = eng::GameObject::Create("Canvas");
    eng::RectTransform::Of(canvas);
    canvas.AddComponent<eng::Canvas>();
    eng::RectTransform::Of(eng::GameObject::Create("UI", &canvas.transform())).Stretch();
    eng::RectTransform::Of(eng::GameObject::Create(BarFollow::kHolderName, &canvas.transform()))
        .Stretch();
    registry_ = &eng::GameObject::Create("CharacterManager").AddComponent<CharacterManager>();
    registry_->InitInstance();
    map_ = &eng::GameObject::Create("Map").AddComponent<Map>();
    hero_ = &SpawnHero({-2, -1.25f, 0});
    Steps(1);
  }

  void Steps(int count) { Frames(count, kStep); }

  ProbeHero& SpawnHero(eng::Vec3 at) {
    auto& root = eng::Prefabs::Build(
        CharacterManager::kHeroName,
        [](eng::GameObject& r) {
          TestFighter::BuildParts(r, TestFighter::Side::Hero);
          r.AddComponent<ProbeHero>();
        },
        at);
    registry_->AddCharacter(root);
    registry_->currentHero = &root;
    return root.RequireComponent<ProbeHero>();
  }

  static std::shared_ptr<ACTEnemyData> Row(int enemyId, int hp, int atk = 10, float thinkTime = 1,
                                           int addMoney = 7) {
    auto row = std::make_shared<ACTEnemyData>();
    row->enemyId = enemyId;
    row->hp = hp;
    row->atk = atk;
    row->thinkTime = thinkTime;
    row->addMoney = addMoney;
    return row;
  }

  // An enemy of the template `kind` ("1001", "2003", "Challenge2001"), shown at once.
  ACTEnemy& Spawn(const std::string& kind, eng::Vec3 at, std::shared_ptr<ACTEnemyData> row) {
    eng::GameObject& object = eng::Prefabs::Instantiate("Prefabs/Enemy/" + kind, at);
    ACTEnemy& enemy = object.RequireComponent<ACTEnemy>();
    enemy.SetData(std::move(row));
    return enemy;
  }
  ACTEnemy& Spawn(const std::string& kind, eng::Vec3 at) {
    return Spawn(kind, at, Row(std::stoi(kind.substr(kind.size() - 4)), 100));
  }
  // Past the appearance: the enemy thinks and can be hit.
  void CoolDown() { Steps(static_cast<int>(ACTEnemy::kCoolDownSeconds / kStep) + 3); }

  static eng::Animator& Anim(const ACTEnemy& e) { return *e.AnimatorOf(); }
  static eng::Vec3 Pos(const eng::Component& c) { return c.transform().position(); }

  // The newest floating text under "Canvas/UI" (tips go in first), or "".
  static std::string NewestTip() {
    eng::GameObject* ui = eng::GameObject::Find("Canvas/UI");
    if (!ui || ui->transform().childCount() == 0) return "";
    auto* text = ui->transform().GetChild(0).gameObject().GetComponent<eng::Text>();
    return text ? text->text() : "";
  }

  ProbeHero& Hero() { return *hero_; }
  MainCamera& Camera() { return *camera_; }
  CharacterManager& Registry() { return *registry_; }
  Map& Strip() { return *map_; }

 private:
  ProbeHero* hero_ = nullptr;     // owned by the world
  MainCamera* camera_ = nullptr;  // owned by the world
  CharacterManager* registry_ = nullptr;
  Map* map_ = nullptr;
};

}  // namespace wf::testing
