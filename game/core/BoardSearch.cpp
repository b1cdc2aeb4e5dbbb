/*
 * Analyses one board across repeated Step calls. The first call picks a phase and starts the
 * solver, and each call gives it more time until it has a result. If the board as it stands is
 * proven unsolvable and the extra bottle is unused, a second search starts with that bottle, and
 * Step returns nothing until it ends.
 */
#include "game/core/BoardSearch.h"

namespace {

// An unsolvable verdict that came from searching every reachable state, not from a board the
// game never deals (wrong unit counts), which the aids leave unjudged.
bool ProvenUnsolvable(const solver::SolveResult& result) {
  return result.verdict == solver::Verdict::Unsolvable && result.reason.empty();
}

}  // namespace

BoardSearch::BoardSearch(BoardView view, std::size_t maxStates) : _view(std::move(view)), _maxStates(maxStates) {}

BoardAnalysis BoardSearch::Dead() {
  BoardAnalysis analysis;
  analysis.dead = true;
  return analysis;
}

std::optional<BoardAnalysis> BoardSearch::Step(double seconds) {
  // Once there is an answer it is kept, and later calls return it without running the solver.
  if (!_answer) _answer = Advance(seconds);
  return _answer;
}

std::optional<BoardAnalysis> BoardSearch::Advance(double seconds) {
  if (_phase == Phase::Start) {
    if (auto early = Begin()) return early;
  }
  std::optional<solver::SolveResult> result = _solver->Continue(seconds);
  if (!result) return std::nullopt;
  if (_phase == Phase::AsItStands) return AsItStands(*result);
  // Only the search with the extra bottle gets here. If it finds a solution, the hint stays empty,
  // because those pours count on a bottle the board does not have yet.
  BoardAnalysis analysis;
  analysis.dead = ProvenUnsolvable(*result);
  analysis.gaveUp = result->verdict == solver::Verdict::GaveUp;
  return analysis;
}

std::optional<BoardAnalysis> BoardSearch::Begin() {
  if (!_view.HasLegalPour()) {
    if (!_view.extraBottleUnused) return Dead();
    return StartWithExtraBottle();
  }
  _phase = Phase::AsItStands;
  _solver->Begin(_view.bottles, {1.0, _maxStates});
  return std::nullopt;
}

std::optional<BoardAnalysis> BoardSearch::AsItStands(const solver::SolveResult& result) {
  if (ProvenUnsolvable(result)) {
    if (_view.extraBottleUnused) return StartWithExtraBottle();
    return Dead();
  }
  BoardAnalysis analysis;
  analysis.gaveUp = result.verdict == solver::Verdict::GaveUp;
  if (result.verdict == solver::Verdict::Solved && !result.pours.empty()) {
    const solver::Pour& first = result.pours.front();
    analysis.fewestPours = static_cast<int>(result.pours.size());
    // The solver numbers only the shown bottles: with slots {0, 2, 5}, a pour from 1 to 2 becomes
    // one from board slot 2 to 5.
    analysis.hint =
        AidPour{_view.slots[static_cast<std::size_t>(first.from)], _view.slots[static_cast<std::size_t>(first.to)]};
  }
  return analysis;
}

std::optional<BoardAnalysis> BoardSearch::StartWithExtraBottle() {
  _phase = Phase::WithExtraBottle;
  _solver->Begin(_view.WithExtraBottle(), {1.0, _maxStates});
  return std::nullopt;
}
