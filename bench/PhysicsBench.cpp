#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kCasksLayer = 8;
constexpr float kStep = 0.02f;

// Walks back and forth along the strip, as fighters and flying volumes do, and counts the
// trigger reports it gets.
class Pacer : public eng::Component {
 public:
  void FixedUpdate() override {
    if (++steps_ % 50 != 0) return;
    auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
    body->setVelocity(body->velocity() * -1);
  }
  void OnTriggerEnter2D(eng::Collider2D&) override { ++reports; }
  void OnTriggerStay2D(eng::Collider2D&) override { ++reports; }
  int reports = 0;

 private:
  int steps_ = 0;
};

// 200 trigger bodies of about a fighter's size moving in a 30 x 2 band, and 20 casks.
void BuildBand() {
  eng::World::Instance().Clear();
  eng::Layers::Define(kCasksLayer, "Casks");
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 30);
  std::uniform_real_distribution<float> y(-2, 0);
  std::uniform_real_distribution<float> speed(-2, 2);
  for (int i = 0; i < 200; ++i) {
    auto& o = eng::GameObject::Create("fighter");
    o.transform().setPosition({x(random), y(random), 0});
    auto& rb = o.AddComponent<eng::Rigidbody2D>();
    rb.setBodyType(eng::RigidbodyType2D::Kinematic);
    rb.setVelocity({speed(random), speed(random) * 0.1f});
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.setSize({0.8f, 0.6f});
    box.setIsTrigger(true);
    o.AddComponent<Pacer>();
  }
  for (int i = 0; i < 20; ++i) {
    auto& cask = eng::GameObject::Create("cask");
    cask.setLayer(kCasksLayer);
    cask.transform().setPosition({1.5f * i, y(random), 0});
    cask.AddComponent<eng::BoxCollider2D>().setSize({0.6f, 0.6f});
  }
  eng::World::Instance().Tick(kStep);
}

// One frame holding one physics step: sync, Box2D step, write-back, trigger reports.
void BM_PhysicsStep200Triggers(benchmark::State& state) {
  BuildBand();
  for (auto _ : state) eng::World::Instance().Tick(kStep);
  state.counters["pairs"] = static_cast<double>(eng::PhysicsWorld::Instance().triggerPairCount());
  eng::World::Instance().Clear();
}
BENCHMARK(BM_PhysicsStep200Triggers)->Unit(benchmark::kMicrosecond);

// 100 short probes against the casks' layer, as walking fighters cast them, among the band.
void BM_Raycast100(benchmark::State& state) {
  BuildBand();
  unsigned casks = eng::Layers::Mask({"Casks"});
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      eng::Vec2 from{0.3f * i, -1.0f + 0.01f * i};
      eng::Vec2 direction = i % 2 ? eng::Vec2{1, 0} : eng::Vec2{0, -1};
      hits += eng::Physics2D::Raycast(from, direction, i % 10 == 0 ? 30.0f : 0.3f, casks) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  eng::World::Instance().Clear();
}
BENCHMARK(BM_Raycast100)->Unit(benchmark::kMicrosecond);

}  // namespace
