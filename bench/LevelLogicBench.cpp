#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MeasuredFrame.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/level/CharacterManager.h"

// The logic frame of a level: the world's tick (AI, animation, physics, hit volumes, items,
// the HUD's updates) without drawing, level 1 with `enemies` fighters of the four soldier kinds
// placed in the first view, so that all of them show within a second and come for the hero.
// The hero's HP outlasts the run and the level's clock its longest time, so the fight goes on
// for as long as the benchmark runs. BM_LevelLogic/0 is the bare twin: the same level and hero
// with no enemy in reach. Every case keeps one more enemy asleep at the far end of the strip,
// so that the bare level is not won (its save and result screen are not a level's frame).
// bench/logic reports the typical level (12) against the 16.7 ms of a frame at 60 Hz and 200
// against 20 enemies; a run whose level ended while it was measured reports an error.

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
// Two seconds: the enemy manager's check has shown everyone and they are on their way.
constexpr int kWarmUpFrames = 120;

// A hero whose HP outlasts any benchmark: it never falls, so the fight goes on.
constexpr const char* kHeroInfo =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n  <Info hp=\"100000000\" mp=\"100\" "
    "atk=\"10\" def=\"5\" CHM=\"10\" CMM=\"10\" CAM=\"30\" CDM=\"50\" money=\"100\" />\n"
    "</Infos>\n";

// Level 1 with the longest clock a level may have (99:59).
constexpr const char* kMapInfo =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n  <Info levelId=\"1\" time=\"5999\" "
    "mapId=\"0\" music=\"0\" combo=\"10\" pctTime=\"30\" pctHp=\"40\" score=\"4\" />\n"
    "</Infos>\n";

// A level 1 row: a soldier that does not fall during a benchmark.
std::string EnemyRow(int enemyId, float x, float y) {
  return "    <Info enemyId=\"" + std::to_string(enemyId) +
         "\" hp=\"100000\" atk=\"5\" thinkTime=\"1.2\" addMoney=\"5\" atkRate=\"0.5\" "
         "skillRate=\"0.1\" posX=\"" +
         std::to_string(x) + "\" posY=\"" + std::to_string(y) + "\" />\n";
}

// A row per enemy, spread over the first view and the ground band, and the sleeper far beyond
// it, which the camera, held by a hero who never walks, never shows.
std::string EnemyList(int enemies) {
  std::string rows = EnemyRow(1001, 200, -0.65f);
  for (int i = 0; i < enemies; ++i) {
    const float x = -6.0f + static_cast<float>(i * 7 % 23) * 0.35f;
    const float y = -0.65f - static_cast<float>(i * 3 % 11) * 0.12f;
    rows += EnemyRow(1001 + i % 4, x, y);
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n  <level1>\n" + rows +
         "  </level1>\n</Infos>\n";
}

void Tick() {
  eng::Input::BeginFrame();
  eng::World::Instance().Tick(kFrame);
}

void BM_LevelLogic(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  const fs::path data =
      fs::temp_directory_path() / ("wf_logic_bench_" + std::to_string(::getpid()));
  fs::create_directories(data);
  std::ofstream(data / "EnemyList.xml") << EnemyList(enemies);
  std::ofstream(data / "HeroInfo.xml") << kHeroInfo;
  std::ofstream(data / "MapInfo.xml") << kMapInfo;

  eng::World::Instance().Clear();
  eng::Input::Reset();
  eng::Random::Seed(1);
  eng::Audio::UseSilentBackend();
  eng::files::SetPersistentDataPath(data);
  eng::Scenes::Install();
  wf::GameLayers::Define();
  wf::GameSetting::curLevelId = 1;
  eng::Scenes::Load(wf::GameSetting::level_play);
  Tick();
  for (int i = 0; i < kWarmUpFrames; ++i) Tick();

  for (auto _ : state) MeasuredFrame(Tick);
  if (!wf::GameSetting::isGame) state.SkipWithError("the level ended while it was measured");
  int shown = 0;
  if (wf::CharacterManager* registry = wf::CharacterManager::Instance()) {
    for (const eng::ObjectRef& enemy : registry->GetEnemyList()) {
      if (enemy.get() && enemy->activeInHierarchy()) ++shown;
    }
  }
  state.counters["enemies_shown"] = shown;

  eng::World::Instance().Clear();
  eng::files::SetPersistentDataPath({});
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_LevelLogic)
    ->Arg(0)
    ->Arg(12)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FixedIterationsFromEnvironment);

}  // namespace
