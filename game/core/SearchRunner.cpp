#include "game/core/SearchRunner.h"

#include "engine/core/SystemMemory.h"
#include "solver/PackedBottle.h"

SearchRunner::SearchRunner(Mode mode) : _worker(mode) {
  // The solver's one-off table is built here, with the scene, not inside a search's first slice.
  solver::PackedBottle::Table();
}

void SearchRunner::Start(BoardView view) {
  _busy = true;
  _answer = std::make_shared<Answer>();
  auto search = std::make_shared<BoardSearch>(std::move(view));
  _worker.Start([search, answer = _answer, trim = _worker.mode() == Mode::Thread](double seconds) mutable {
    std::optional<BoardAnalysis> found = search->Step(seconds);
    if (!found) return false;
    // The states go before the answer is told, and their pages with them: a hard board leaves
    // hundreds of thousands of small freed blocks that would otherwise stay with the heap (handed
    // back from the worker thread, never from a slice of the frame).
    search.reset();
    if (trim) engine::SystemMemory::ReturnFreePages();
    std::lock_guard lock(answer->mutex);
    answer->analysis = found;
    return true;
  });
}

std::optional<BoardAnalysis> SearchRunner::Poll() {
  if (!_busy) return std::nullopt;
  _worker.Slice(kSliceSeconds);
  std::optional<BoardAnalysis> answer;
  {
    std::lock_guard lock(_answer->mutex);
    answer = _answer->analysis;
    _answer->analysis.reset();
  }
  if (answer) _busy = false;
  return answer;
}

void SearchRunner::Await(double seconds) {
  if (_busy) _worker.Await(seconds);
}
