// One analysis of a board at rest, run in pieces: the shortest solution's first pour for the hint,
// and whether the board is dead (no legal pour, or proven unsolvable with and without the unused
// extra bottle). A board the search cannot settle within its state budget is neither.
#pragma once

#include <memory>
#include <optional>

#include "game/core/BoardView.h"
#include "solver/Solver.h"

struct BoardAnalysis {
  std::optional<AidPour> hint;     // the first pour of a shortest solution, in board slots
  bool dead = false;               // no pour can bring the board to a win any more
  bool gaveUp = false;             // the state budget ran out before an answer
  std::optional<int> fewestPours;  // the length of that shortest solution
};

class BoardSearch {
 public:
  // States one search may store: a few tens of megabytes at most.
  static constexpr std::size_t kMaxStates = 400'000;

  explicit BoardSearch(BoardView view, std::size_t maxStates = kMaxStates);
  // Searches for about `seconds` (infinity: to the end); the analysis once there is one.
  std::optional<BoardAnalysis> Step(double seconds);
  const BoardView& view() const { return _view; }

 private:
  enum class Phase { Start, AsItStands, WithExtraBottle };
  std::optional<BoardAnalysis> Advance(double seconds);
  std::optional<BoardAnalysis> Begin();
  std::optional<BoardAnalysis> AsItStands(const solver::SolveResult& result);
  std::optional<BoardAnalysis> StartWithExtraBottle();
  static BoardAnalysis Dead();

  BoardView _view;
  std::size_t _maxStates;
  Phase _phase = Phase::Start;
  std::optional<BoardAnalysis> _answer;
  std::unique_ptr<solver::Solver> _solver = std::make_unique<solver::Solver>();
};
