#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// One frame of a drawing benchmark, kept out of line so that callgrind can count the frames
// alone (bench/ratios --callgrind collects only inside it).
void MeasuredFrame(const std::function<void()>& draw);

// Fixes the iterations of a benchmark when WF_BENCH_ITERATIONS is set, so instruction counts
// divide by a known number of frames.
void FixedIterationsFromEnvironment(benchmark::internal::Benchmark* b);
