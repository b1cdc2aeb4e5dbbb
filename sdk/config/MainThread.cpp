#include "sdk/config/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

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
  {
    std::lock_guard lock(q.mutex);
    q.jobs.push_back(std::move(job));
  }
  engine::Application::WakeFromAnyThread();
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

void MainThread::Install() {
  engine::Engine::InstallModule("main-thread", [] {
    // Built now, so it outlives every service that joins later (and the workers they join on exit).
    TheQueue();
    engine::Engine::AddPhase(engine::Phase::Input, [] { Drain(); });
    // Any thread may post, so the queue lives outside the run's context (which is the main
    // thread's); its jobs name the run's services, so they are dropped before those end.
    engine::Engine::OnReset([] { Clear(); });
  });
}

void MainThread::Clear() {
  Queue& q = TheQueue();
  q.beforeDrain.clear();
  std::lock_guard lock(q.mutex);
  q.jobs.clear();
}

std::size_t MainThread::pending() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.jobs.size();
}

}  // namespace sdk
