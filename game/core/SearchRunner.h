// Runs one board search at a time away from the frame, on the engine's worker: a thread on
// desktop, slices of at most 2 ms a frame in the browser build. A new search replaces the one
// under way, whose answer is dropped.
#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Worker.h"
#include "game/core/BoardSearch.h"

class SearchRunner {
 public:
  using Mode = engine::Worker::Mode;
  static constexpr double kSliceSeconds = 0.002;

  explicit SearchRunner(Mode mode = engine::Worker::PlatformMode());
  SearchRunner(const SearchRunner&) = delete;
  SearchRunner& operator=(const SearchRunner&) = delete;

  void Start(BoardView view);
  // Once a frame on the main thread: in slice mode searches one slice. The answer, once, when ready.
  std::optional<BoardAnalysis> Poll();
  bool Busy() const { return _busy; }
  // Blocks until the search under way has answered or `seconds` have passed (slice mode: searches
  // on this thread meanwhile); for the driver and tests, which step the clock themselves.
  void Await(double seconds);

 private:
  // Where one search leaves its answer; a replaced search keeps writing into its own.
  struct Answer {
    std::mutex mutex;
    std::optional<BoardAnalysis> analysis;
  };

  bool _busy = false;
  std::shared_ptr<Answer> _answer;
  engine::Worker _worker;  // last: it stops (and waits for its slice) before the rest goes
};
