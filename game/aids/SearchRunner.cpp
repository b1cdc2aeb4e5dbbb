#include "game/aids/SearchRunner.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "solver/PackedBottle.h"

#ifndef __EMSCRIPTEN__
namespace {
// How long the worker searches before it looks for a newer search or a stop.
constexpr double kWorkerSliceSeconds = 0.005;

// The runners with a worker, made and destroyed on the main thread only. Never destroyed, so it
// is still there for StopAll however late that comes.
std::vector<SearchRunner*>& LiveRunners() {
  static auto* runners = new std::vector<SearchRunner*>;
  return *runners;
}
}  // namespace
#endif

SearchRunner::SearchRunner(Mode mode) : _mode(mode) {
#ifndef __EMSCRIPTEN__
  if (_mode == Mode::Thread) {
    _worker = std::thread([this] { Work(); });
    LiveRunners().push_back(this);
    return;
  }
#endif
  _mode = Mode::Slices;
  // The solver's one-off table is built here, with the scene, not inside a frame's slice.
  solver::PackedBottle::Table();
}

SearchRunner::~SearchRunner() {
#ifndef __EMSCRIPTEN__
  StopWorker();
  std::erase(LiveRunners(), this);
#endif
}

void SearchRunner::StopAll() {
#ifndef __EMSCRIPTEN__
  for (SearchRunner* runner : LiveRunners()) runner->StopWorker();
#endif
}

#ifndef __EMSCRIPTEN__
void SearchRunner::StopWorker() {
  if (!_worker.joinable()) return;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  _worker.join();
}
#endif

void SearchRunner::Start(BoardView view) {
  _busy = true;
  auto search = std::make_unique<BoardSearch>(std::move(view));
  if (_mode == Mode::Slices) {
    _sliced = std::move(search);
    _slicedAnswer.reset();
    return;
  }
#ifndef __EMSCRIPTEN__
  {
    std::lock_guard lock(_mutex);
    _next = std::move(search);
    ++_asked;
    _answer.reset();
  }
  _wake.notify_all();
#endif
}

std::optional<BoardAnalysis> SearchRunner::Poll() {
  if (!_busy) return std::nullopt;
  std::optional<BoardAnalysis> answer;
  if (_mode == Mode::Slices) {
    if (!_slicedAnswer && _sliced) _slicedAnswer = _sliced->Step(kSliceSeconds);
    answer = std::move(_slicedAnswer);
    _slicedAnswer.reset();
    if (answer) _sliced.reset();
  } else {
#ifndef __EMSCRIPTEN__
    std::lock_guard lock(_mutex);
    if (_done == _asked && _answer) answer = std::move(_answer);
    _answer.reset();
#endif
  }
  if (answer) _busy = false;
  return answer;
}

void SearchRunner::Await(double seconds) {
  if (!_busy) return;
  if (_mode == Mode::Slices) {
    if (_sliced && !_slicedAnswer) _slicedAnswer = _sliced->Step(seconds);
    return;
  }
#ifndef __EMSCRIPTEN__
  std::unique_lock lock(_mutex);
  _answered.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _done == _asked && _answer; });
#endif
}

#ifndef __EMSCRIPTEN__
// Takes the newest search, runs it in short pieces so that a newer one or a stop cuts it off,
// and leaves its answer for Poll.
void SearchRunner::Work() {
  solver::PackedBottle::Table();
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || _next; });
    if (_stopping) return;
    std::unique_ptr<BoardSearch> search = std::move(_next);
    const std::uint64_t ticket = _asked;
    lock.unlock();
    std::optional<BoardAnalysis> answer;
    bool replaced = false;
    while (!answer && !replaced) {
      answer = search->Step(kWorkerSliceSeconds);
      std::lock_guard check(_mutex);
      replaced = _stopping || _asked != ticket;
    }
    search.reset();
    lock.lock();
    if (_asked == ticket && answer) {
      _answer = std::move(answer);
      _done = ticket;
      _answered.notify_all();
    }
  }
}
#endif
