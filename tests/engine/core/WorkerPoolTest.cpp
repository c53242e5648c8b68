#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

// The web build without threads has pools of none (its jobs run in Submit): the tests of the
// pool's threads have nothing to look at there.
bool PlatformHasThreads() {
  return eng::WorkerPool(1).threads() > 0;
}

TEST(WorkerPool, RunsEveryJobOffTheCallingThread) {
  if (!PlatformHasThreads()) GTEST_SKIP() << "no threads on this platform";
  eng::WorkerPool pool(3);
  std::atomic<int> ran{0};
  std::atomic<int> onCaller{0};
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::future<void>> done;
  for (int i = 0; i < 50; ++i) {
    auto finished = std::make_shared<std::promise<void>>();
    done.push_back(finished->get_future());
    pool.Submit([&, finished] {
      ++ran;
      if (std::this_thread::get_id() == caller) ++onCaller;
      finished->set_value();
    });
  }
  for (auto& f : done) f.wait();
  EXPECT_EQ(ran, 50);
  EXPECT_EQ(onCaller, 0);
}

TEST(WorkerPool, WithoutThreadsAJobRunsInSubmit) {
  eng::WorkerPool pool(0);
  bool ran = false;
  pool.Submit([&] { ran = true; });
  EXPECT_TRUE(ran);
}

// (Which of the queued jobs still run depends on timing; the running one always finishes.)
TEST(WorkerPool, GoingAwayWaitsForTheRunningJob) {
  if (!PlatformHasThreads()) GTEST_SKIP() << "no threads on this platform";
  std::atomic<int> ran{0};
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> go = release.get_future().share();
  {
    eng::WorkerPool pool(1);
    pool.Submit([&] {
      started.set_value();
      go.wait();
      ++ran;
    });
    for (int i = 0; i < 5; ++i) pool.Submit([&] { ++ran; });
    started.get_future().wait();
    std::thread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      release.set_value();
    });
    releaser.detach();
  }
  EXPECT_GE(ran, 1);
}

}  // namespace
