#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FightScene.h"
#include "MeasuredFrame.h"
#include "before/BeforeRenderer.h"
#include "before/BeforeUi.h"
#include "before/BeforeWorld.h"
#include "engine/render/Renderer.h"

// A crowded fight frame (map, hero, enemies, effects, HUD) drawn at 1280 x 720 through SDL's
// software renderer, the path of the web build and of phones without a good GPU.
// BM_FightFrame draws it through the engine; BM_FightFrameBefore draws the same world with
// the drawing path as it was before the view target (bench/before/). The argument is the
// number of enemies: the slope between 0 and 40 is the cost of one more fighter.

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void BM_FightFrame(benchmark::State& state) {
  std::string error;
  auto renderer = eng::Renderer::Headless(kWidth, kHeight, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  FightScene scene(static_cast<int>(state.range(0)));
  renderer->RenderFrame();
  for (auto _ : state) MeasuredFrame([&] { renderer->RenderFrame(); });
  state.counters["sprites"] = renderer->spritesDrawn();
}
BENCHMARK(BM_FightFrame)
    ->Arg(0)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Apply(FixedIterationsFromEnvironment);

void BM_FightFrameBefore(benchmark::State& state) {
  std::string error;
  auto renderer = eng::Renderer::Headless(kWidth, kHeight, error);
  before::Renderer old(kWidth, kHeight, error);
  if (!renderer || !old.ok()) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    FightScene scene(static_cast<int>(state.range(0)));
    before::SceneSprites world;
    world.ListWorld();
    old.RenderFrame(world);
    for (auto _ : state) MeasuredFrame([&] { old.RenderFrame(world); });
  }
  before::ForgetGlyphs();
}
BENCHMARK(BM_FightFrameBefore)
    ->Arg(0)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Apply(FixedIterationsFromEnvironment);

}  // namespace
