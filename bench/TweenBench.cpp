/*
 * Measures a world tick while 1,000 tweens run, split almost evenly between moves, scales and
 * fades. Each object carries a small colour holder that stands in for an image, so the fades have
 * a target but nothing is drawn. One tick runs before timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Targets.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"

namespace {

struct BenchImage : eng::Component, eng::ColorTarget {
  eng::Color GetColor() const override { return color; }
  void SetColor(eng::Color c) override { color = c; }
  eng::Color color;
};

// One frame of 1,000 running tweens: moves, scales and fades, endless yo-yos so none ends.
void BM_TweensFrameWith1000Running(benchmark::State& state) {
  using T = eng::TweenShortcuts;
  eng::World& world = eng::World::Instance();
  world.Clear();
  for (int i = 0; i < 1000; ++i) {
    eng::GameObject& o = eng::GameObject::Create("tweened");
    auto& image = o.AddComponent<BenchImage>();
    // Durations run from 0.5 s to 1.499 s, so the tweens do not all turn round in the same frame.
    float d = 0.5f + 0.001f * static_cast<float>(i);
    switch (i % 3) {
      case 0:
        T::LocalMove(o.transform(), {1, 2, 0}, d)->SetLoops(-1, eng::LoopType::Yoyo);
        break;
      case 1:
        T::Scale(o.transform(), 1.1f, d)->SetLoops(-1, eng::LoopType::Yoyo);
        break;
      default:
        T::Fade(image, 0.2f, d)->SetLoops(-1, eng::LoopType::Yoyo).SetUpdate(true);
        break;
    }
  }
  world.Tick(1.0f / 60);
  for (auto _ : state) world.Tick(1.0f / 60);
  world.Clear();
}
BENCHMARK(BM_TweensFrameWith1000Running)->Unit(benchmark::kMicrosecond);

}  // namespace
