/*
 * Wraps a frame in one uninlined call and pins the iterations only when the environment's number
 * parses above zero.
 */
#include "MeasuredFrame.h"

#include <cstdlib>
#include <string>

[[gnu::noinline]] void MeasuredFrame(const std::function<void()>& draw) {
  draw();
}

void FixedIterationsFromEnvironment(benchmark::internal::Benchmark* b) {
  const char* text = std::getenv("WF_BENCH_ITERATIONS");
  if (!text) return;
  long n = std::strtol(text, nullptr, 10);
  if (n > 0) b->Iterations(n);
}
