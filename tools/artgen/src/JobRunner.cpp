/*
 * The calling thread and its helpers take indexes from one atomic counter, so each job runs once,
 * in no fixed order between threads.
 */
#include "JobRunner.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace artgen {

JobRunner::JobRunner(int threads) : threads_(std::max(1, threads)) {}

void JobRunner::add(std::function<void()> job) {
  jobs_.push_back(std::move(job));
}

void JobRunner::run() {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < jobs_.size(); i = next++) jobs_[i]();
  };
  const int count = std::min<int>(threads_, static_cast<int>(jobs_.size()));
  std::vector<std::thread> pool;
  // Starts at 1 because the caller works too.
  for (int i = 1; i < count; ++i) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  jobs_.clear();
}

}  // namespace artgen
