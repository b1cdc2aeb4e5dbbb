#include "sdk/config/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace sdk {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> jobs;
  std::vector<std::function<void()>> beforeDrain;  // main thread only
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> job) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.jobs.push_back(std::move(job));
}

void MainThread::AddBeforeDrain(std::function<void()> step) { TheQueue().beforeDrain.push_back(std::move(step)); }

void MainThread::Drain() {
  for (auto& step : TheQueue().beforeDrain) step();
  std::vector<std::function<void()>> jobs;
  {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    jobs.swap(q.jobs);
  }
  for (auto& job : jobs) job();
}

void MainThread::Hook() {
  static bool hooked = false;
  if (hooked) return;
  // Built now, so it outlives every service that hooks in (and the workers they join on exit).
  TheQueue();
  hooked = true;
  engine::Engine::AddPhase(engine::Phase::Input, [] { Drain(); });
  engine::Engine::OnReset([] { Clear(); });
}

void MainThread::Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.jobs.clear();
}

std::size_t MainThread::pending() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.jobs.size();
}

}  // namespace sdk
