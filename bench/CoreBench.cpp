#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"

namespace {

// Stand-ins for game components: a little work per callback, as a fighter's checks are.
struct Mover : eng::Component {
  void Update() override {
    transform().setLocalPosition(transform().localPosition() + eng::Vec3{0.001f, 0, 0});
  }
};
struct Thinker : eng::Component {
  void Update() override { counter += 1; }
  void FixedUpdate() override { counter -= 1; }
  int counter = 0;
};
struct Watcher : eng::Component {
  void LateUpdate() override { seen = transform().position().x; }
  float seen = 0;
};

void BuildFighterLike(eng::GameObject& root) {
  root.AddComponent<Mover>();
  root.AddComponent<Thinker>();
  root.AddComponent<Watcher>();
}

// One frame of the core loop with 1,000 active objects of 3 components each.
void BM_FrameWith1000Objects(benchmark::State& state) {
  eng::World& world = eng::World::Instance();
  world.Clear();
  for (int i = 0; i < 1000; ++i) eng::Prefabs::Build("o", BuildFighterLike);
  world.Tick(1.0f / 60);
  for (auto _ : state) world.Tick(1.0f / 60);
  world.Clear();
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);

// Instantiating 1,000 three-component objects from a template and destroying them again.
void BM_Instantiate1000(benchmark::State& state) {
  eng::World& world = eng::World::Instance();
  world.Clear();
  eng::Prefabs::Register("Bench/Fighter", BuildFighterLike);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      eng::GameObject& o =
          eng::Prefabs::Instantiate("Bench/Fighter", {static_cast<float>(i), 0, 0});
      world.Destroy(o);
    }
    world.Tick(1.0f / 60);
  }
  world.Clear();
}
BENCHMARK(BM_Instantiate1000)->Unit(benchmark::kMicrosecond);

}  // namespace
