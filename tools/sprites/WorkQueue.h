// Runs independent jobs 0..count-1 on a few threads. Each job writes only its own result slot,
// so the outcome is the same as running them in order, whatever the scheduling.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sprites {

template <class Job>
void RunJobs(int count, int threads, Job&& job) {
  threads = std::clamp(threads, 1, std::max(count, 1));
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
}

// Threads worth using here: the machine's cores, at most eight.
inline int WorkerCount() {
  unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}

}  // namespace sprites
