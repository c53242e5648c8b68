#pragma once

#include <functional>
#include <vector>

namespace artgen {

// Runs independent drawing jobs on a few threads; the art of a kind never depends on another.
class JobRunner {
 public:
  explicit JobRunner(int threads);

  void add(std::function<void()> job);
  // Runs every job added so far and waits for all of them.
  void run();

 private:
  int threads_;
  std::vector<std::function<void()>> jobs_;
};

}  // namespace artgen
