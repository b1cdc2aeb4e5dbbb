// Work away from the frame, one job at a time: on a thread of its own where the platform has
// threads, otherwise in slices the frame runs (the browser build has no threads). A job is a step
// that works for about the seconds it is given and answers true once it has finished; a newer job
// replaces the one under way, which is dropped at the end of its current slice. The board search
// of the play aids, the atlas's background decoding and the remote-configuration fetch use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace engine {

class Worker {
 public:
  enum class Mode { Thread, Slices };
  // Threads on desktop, slices in the browser build.
  static Mode PlatformMode();
  using Step = std::function<bool(double seconds)>;

  // `threadSliceSeconds`: how long the thread works before it looks for a newer job or a stop.
  explicit Worker(Mode mode = PlatformMode(), double threadSliceSeconds = 0.005);
  ~Worker();  // stops and waits for the job's current slice
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  Mode mode() const { return _mode; }
  // Hands the job over (thread mode: starts the thread if none runs).
  void Start(Step step);
  // Main thread, once a frame: in slice mode the job works one slice of `seconds`.
  void Slice(double seconds);
  // Until the latest job has finished or `seconds` have passed; in slice mode the job works
  // that long on this thread.
  void Await(double seconds);
  // Drops the job and ends the thread, waiting up to `seconds` for its slice; a thread still
  // blocked in its step after that is left to finish alone (it holds only its own job). True
  // when the thread had ended. A later Start starts a new thread.
  bool Stop(double seconds);
  // Stops every worker whose thread runs (main thread, before `main` returns), waiting up to
  // `seconds` for each, so no job outlives the static tables it reads.
  static void StopAll(double seconds = 2.0);

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared, double sliceSeconds);

  Mode _mode;
  double _threadSlice;
  std::shared_ptr<Shared> _shared;
  std::thread _thread;
  Step _sliced;  // slice mode: the job under way
};

}  // namespace engine
