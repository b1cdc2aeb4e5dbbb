/*
 * Polls the search runner from Update and starts a new search when the board at rest differs from
 * the last one asked about. `_asked` holds the view of the newest search and `_answeredFor` the
 * view its answer covers, so Current can refuse an answer that no longer fits the board.
 */
#include "game/aids/BoardAnalyst.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/PlayController.h"

SearchRunner& BoardAnalyst::Runner() {
  if (!_runner) _runner = std::make_unique<SearchRunner>();
  return *_runner;
}

void BoardAnalyst::Awake() { Runner(); }

void BoardAnalyst::UseRunner(SearchRunner::Mode mode) {
  _runner = std::make_unique<SearchRunner>(mode);
  // With `_asked` empty, the next Update at rest asks the new runner even about an unchanged
  // board.
  _asked.reset();
  _answeredFor.reset();
}

bool BoardAnalyst::AtRest() const {
  return PlayController && !PlayController->IsPour && !PlayController->HasRunningPours() &&
         !PlayController->IsGameOver();
}

void BoardAnalyst::Update() {
  if (!PlayController) return;
  // The answer is taken before `_asked` can change below, because Take files it under `_asked`.
  if (std::optional<BoardAnalysis> answer = Runner().Poll()) Take(*answer);
  if (!AtRest()) return;
  BoardView view = BoardView::Of(*PlayController);
  if (_asked && *_asked == view) return;
  _asked = view;
  _answeredFor.reset();
  Runner().Start(std::move(view));
}

void BoardAnalyst::Take(const BoardAnalysis& answer) {
  _answer = answer;
  _answeredFor = _asked;
  // A board this large is beyond the search's budget: the aids stay silent rather than guess.
  if (answer.gaveUp)
    engine::Debug::LogWarning("aids: the board of " + std::to_string(_asked ? _asked->bottles.size() : 0) +
                              " bottles is beyond the search budget; no hint, no dead-board test");
}

const BoardAnalysis* BoardAnalyst::Current() const {
  if (!_answeredFor || !AtRest() || !(*_answeredFor == BoardView::Of(*PlayController))) return nullptr;
  return &_answer;
}

void BoardAnalyst::Await(double seconds) {
  Runner().Await(seconds);
  if (std::optional<BoardAnalysis> answer = Runner().Poll()) Take(*answer);
}
