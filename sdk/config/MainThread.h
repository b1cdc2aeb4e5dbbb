// Hands work from service threads to the engine's main thread: jobs posted from any thread run,
// in posting order, when the queue is drained once per frame at the start of the frame (before
// any behaviour's Update). A job posted while the queue drains waits for the next frame.
#pragma once

#include <functional>

namespace sdk {

class MainThread {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> job);
  // Main thread: runs the jobs posted before this call. The frame loop calls it.
  static void Drain();
  // Main thread: `step` runs at the start of every drain, before the queued jobs.
  static void AddBeforeDrain(std::function<void()> step);
  // Joins the frame: the drain at the start of every frame (the services' boot calls it).
  static void Install();
  // Drops every queued job and every before-drain step (an engine shutdown).
  static void Clear();
  static std::size_t pending();
};

}  // namespace sdk
