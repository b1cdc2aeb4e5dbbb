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
  // Registers the per-frame drain with the engine (once; main thread).
  static void Hook();
  // Drops every queued job (an engine reset).
  static void Clear();
  static std::size_t pending();
};

}  // namespace sdk
