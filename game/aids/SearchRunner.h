// Runs one board search at a time away from the frame: on a worker thread on desktop, or in
// slices of at most 2 ms a frame in the browser build, which has no threads. A new search
// replaces the one under way, whose answer is dropped.
#pragma once

#include <memory>
#include <optional>

#include "game/aids/BoardSearch.h"

#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

class SearchRunner {
 public:
  enum class Mode { Thread, Slices };
  static constexpr double kSliceSeconds = 0.002;
#ifdef __EMSCRIPTEN__
  static constexpr Mode kDefaultMode = Mode::Slices;
#else
  static constexpr Mode kDefaultMode = Mode::Thread;
#endif

  explicit SearchRunner(Mode mode = kDefaultMode);
  ~SearchRunner();
  SearchRunner(const SearchRunner&) = delete;
  SearchRunner& operator=(const SearchRunner&) = delete;

  void Start(BoardView view);
  // Once a frame on the main thread: in slice mode searches one slice. The answer, once, when ready.
  std::optional<BoardAnalysis> Poll();
  bool Busy() const { return _busy; }
  // Blocks until the search under way has answered or `seconds` have passed (slice mode: searches
  // on this thread meanwhile); for the driver and tests, which step the clock themselves.
  void Await(double seconds);
  // Stops the worker of every live runner and waits for it to end (its search is dropped). The
  // program calls it before it returns from main, so no worker reads the solver's static tables
  // while they are destroyed. A stopped runner answers nothing more.
  static void StopAll();

 private:
  Mode _mode;
  bool _busy = false;
  std::unique_ptr<BoardSearch> _sliced;
  std::optional<BoardAnalysis> _slicedAnswer;
#ifndef __EMSCRIPTEN__
  void Work();
  void StopWorker();
  std::mutex _mutex;
  std::condition_variable _wake, _answered;
  std::unique_ptr<BoardSearch> _next;  // handed to the worker
  std::optional<BoardAnalysis> _answer;
  std::uint64_t _asked = 0, _done = 0;  // tickets of the newest search and of the newest answer
  bool _stopping = false;
  std::thread _worker;
#endif
};
