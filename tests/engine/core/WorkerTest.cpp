// The one way to work off the frame: a job runs to its end on a thread or in the frame's slices,
// a newer job replaces it, and a stop never hangs on a job that blocks.
#include "engine/core/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using engine::Worker;

namespace {

// A job that needs `slices` calls to finish and counts them.
Worker::Step Counting(std::shared_ptr<std::atomic<int>> calls, int slices) {
  return [calls, slices](double) { return ++*calls >= slices; };
}

TEST(Worker, AJobRunsToItsEndAndANewerOneReplacesIt) {
  for (Worker::Mode mode : {Worker::Mode::Thread, Worker::Mode::Slices}) {
    Worker worker(mode, 0.001);
    auto first = std::make_shared<std::atomic<int>>(0), second = std::make_shared<std::atomic<int>>(0);
    worker.Start(Counting(first, 1'000'000'000));
    worker.Slice(0.001);
    worker.Start(Counting(second, 3));
    for (int i = 0; i < 3; ++i) worker.Slice(0.001);
    worker.Await(5);
    EXPECT_EQ(second->load(), 3) << "mode " << static_cast<int>(mode);
    int firstCalls = first->load();
    worker.Await(0.01);
    EXPECT_EQ(first->load(), firstCalls) << "a replaced job takes no further slice";
  }
}

TEST(Worker, StopLeavesABlockedJobBehindAndALaterStartRunsAgain) {
  Worker worker(Worker::Mode::Thread);
  auto release = std::make_shared<std::atomic<bool>>(false);
  worker.Start([release](double) {
    while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(worker.Stop(0.05));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  release->store(true);  // the abandoned thread ends on its own

  auto calls = std::make_shared<std::atomic<int>>(0);
  worker.Start(Counting(calls, 2));
  worker.Await(5);
  EXPECT_EQ(calls->load(), 2);
  EXPECT_TRUE(worker.Stop(5));
}

}  // namespace
