#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Targets.h"
#include "engine/core/World.h"

namespace {

// Stands in for the sprite renderer: keeps the name, as a renderer would look its image up.
struct BenchSprite : eng::Component, eng::SpriteTarget {
  void SetSpriteName(const std::string& name) override { name_ = name; }
  const std::string& GetSpriteName() const override { return name_; }
  std::string name_;
};

// Receives the test fighter's events, as an attack component would.
struct BenchFighter : eng::Component {
  BenchFighter() {
    RegisterMethod("Hit", [this](int) { ++hits; });
    RegisterMethod("ResetAttack",
                   [this] { gameObject().GetComponent<eng::Animator>()->SetInteger("atk", 0); });
  }
  void Update() override {
    // Keeps the machines busy: a third run, a third attack, the rest stand.
    if (++frame % 30 != 0) return;
    auto* a = gameObject().GetComponent<eng::Animator>();
    int kind = (id + frame / 30) % 3;
    a->SetBool("run", kind == 1);
    if (kind == 2) a->SetInteger("atk", 1);
  }
  int id = 0;
  int frame = 0;
  int hits = 0;
};

// One frame of 200 fighters with animators: transitions, sprite keys and events.
void BM_AnimatorFrameWith200Fighters(benchmark::State& state) {
  eng::World& world = eng::World::Instance();
  world.Clear();
  for (int i = 0; i < 200; ++i) {
    eng::Prefabs::Build("fighter", [i](eng::GameObject& r) {
      eng::GameObject::Create("body", &r.transform()).AddComponent<BenchSprite>();
      eng::GameObject::Create("ghost", &r.transform()).SetActive(false);
      r.AddComponent<BenchFighter>().id = i;
      r.AddComponent<eng::Animator>("anim/test_fighter");
    });
  }
  world.Tick(1.0f / 60);
  for (auto _ : state) world.Tick(1.0f / 60);
  world.Clear();
}
BENCHMARK(BM_AnimatorFrameWith200Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace
