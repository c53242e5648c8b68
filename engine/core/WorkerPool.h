#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads that run jobs in the order given, for work that must stay off the frame
// (decoding pictures). Where the platform has no threads, a job runs at once in Submit.
class WorkerPool {
 public:
  // The process's pool: one thread less than the machine has cores, at least one, at most four.
  static WorkerPool& Shared();

  explicit WorkerPool(int threads);
  // Waits for the running jobs; jobs not yet started are dropped.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Submit(std::function<void()> job);
  int threads() const { return static_cast<int>(threads_.size()); }

 private:
  void Work();

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace eng
