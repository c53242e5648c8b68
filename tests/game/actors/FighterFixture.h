#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/Actor.h"
#include "game/common/GameSetting.h"
#include "game/level/CharacterManager.h"
#include "game/prefabs/TestFighter.h"
#include "support/WorldFixture.h"

namespace test {

// A fighter that counts what the actor base asks of the hero's and enemies' code.
class ProbeActor : public wf::Actor {
 public:
  int normalPaid = 0;
  int bigPaid = 0;
  int flyStarts = 0;
  int maxHeights = 0;
  int flyEnds = 0;
  int deaths = 0;

  using Actor::GetUp;
  using Actor::PlayDamageTween;

 protected:
  void OnTakeDamage(eng::GameObject&, int) override { ++normalPaid; }
  void OnTakeBigDamage(eng::GameObject& attacker, int val) override {
    ++bigPaid;
    Actor::OnTakeBigDamage(attacker, val);
  }
  void FlyOnStart() override { ++flyStarts; }
  void FlyOnMaxHeight() override { ++maxHeights; }
  void FlyOnEnd() override { ++flyEnds; }
  void OnDead() override {
    ++deaths;
    Actor::OnDead();
  }
};

// A world with the registry and test fighters, driven one physics step per frame.
class FighterFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    wf::GameSetting::Reset();
  }
  void TearDown() override {
    wf::GameSetting::Reset();
    WorldFixture::TearDown();
  }

  ProbeActor& SpawnFighter(eng::Vec3 position,
                           wf::TestFighter::Side side = wf::TestFighter::Side::Enemy) {
    auto& root = eng::Prefabs::Build(
        "fighter",
        [side](eng::GameObject& r) {
          wf::TestFighter::BuildParts(r, side);
          r.AddComponent<ProbeActor>();
        },
        position);
    auto& actor = root.RequireComponent<ProbeActor>();
    if (registry_) registry_->AddCharacter(root);
    return actor;
  }

  wf::CharacterManager& Registry() {
    if (!registry_) {
      registry_ = &eng::GameObject::Create("CharacterManager").AddComponent<wf::CharacterManager>();
    }
    return *registry_;
  }

  // One frame of exactly one physics step each.
  void Steps(int count) { Frames(count, eng::Time::kFixedDeltaTime); }
  // Steps until the condition holds; the number of steps taken, or -1 after `limit` steps.
  int StepUntil(const std::function<bool()>& done, int limit = 500) {
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (done()) return i;
    }
    return -1;
  }

  static eng::Rigidbody2D& Body(const wf::Actor& a) { return *a.Body(); }
  static eng::Animator& Anim(const wf::Actor& a) { return *a.AnimatorOf(); }
  static eng::Vec3 Pos(const wf::Actor& a) { return a.transform().position(); }

  // An object that only stands somewhere, to hit from.
  static eng::GameObject& Attacker(eng::Vec3 position) {
    auto& o = eng::GameObject::Create("attacker");
    o.transform().setPosition(position);
    return o;
  }

 private:
  eng::Ref<wf::CharacterManager> registry_;
};

}  // namespace test
