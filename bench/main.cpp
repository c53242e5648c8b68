#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "FightShots.h"
#include "engine/core/Log.h"

// wf_bench [benchmark options] runs the benchmarks; wf_bench --fight-screenshots DIR writes
// the fight frame as drawn now and as drawn before the view target, to compare them by eye.
int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--fight-screenshots") == 0) return WriteFightScreenshots(argv[i + 1]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
