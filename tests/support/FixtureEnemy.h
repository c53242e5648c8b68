#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefabs.h"
#include "game/actors/Actor.h"
#include "game/level/CharacterManager.h"
#include "game/prefabs/TestFighter.h"

namespace test {

// An enemy for the game's tests (header-only: the support library itself is the engine's): a
// test fighter of the enemy side, its body and foot colliders tagged "Enemy" and "EnemyLeg",
// with the actor base, counting the blows that cost it something. It flinches, flies, bounces
// and gets up as any fighter does.
class FixtureEnemy : public wf::Actor {
 public:
  int normalHits = 0;
  int bigHits = 0;
  int paid = 0;  // the values of the blows that landed

  // Builds one at a world point and registers it with the live character registry.
  static FixtureEnemy& Spawn(eng::Vec3 at, const std::string& name = "Enemy") {
    eng::GameObject& root = eng::Prefabs::Build(
        name,
        [](eng::GameObject& r) {
          wf::TestFighter::BuildParts(r, wf::TestFighter::Side::Enemy);
          r.AddComponent<FixtureEnemy>();
        },
        at);
    if (wf::CharacterManager* registry = wf::CharacterManager::Instance())
      registry->AddCharacter(root);
    return root.RequireComponent<FixtureEnemy>();
  }

 protected:
  void OnTakeDamage(eng::GameObject& /*attacker*/, int val) override {
    ++normalHits;
    paid += val;
  }
  void OnTakeBigDamage(eng::GameObject& attacker, int val) override {
    ++bigHits;
    paid += val;
    Actor::OnTakeBigDamage(attacker, val);
  }
};

}  // namespace test
