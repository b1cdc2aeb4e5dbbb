// Boards of the committed level pack for the aids' tests: a level's start, or the board after the
// first pours of its shortest solution.
#pragma once

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include "game/core/BoardView.h"
#include "game/levels/LevelFile.h"
#include "solver/Solver.h"

namespace aids_test {

inline solver::Bottles PackStart(int number) {
  std::ifstream in(std::string(TINDALO_SOURCE_ASSETS) + "/Levels/Lv_" + std::to_string(number) + ".json");
  std::ostringstream text;
  text << in.rdbuf();
  auto level = LevelFile::Parse(text.str());
  return level ? level->ColorsData : solver::Bottles{};
}

// The board after `depth` pours of a shortest solution (fewer when the solution is shorter).
inline solver::Bottles PackBoard(int number, int depth) {
  solver::Bottles board = PackStart(number);
  solver::Solver solver;
  solver::SolveResult plan = solver.Solve(board);
  for (int i = 0; i < depth && i < static_cast<int>(plan.pours.size()); ++i)
    solver::Solver::Apply(board, plan.pours[static_cast<std::size_t>(i)]);
  return board;
}

// A view whose slots are the board's own indexes.
inline BoardView ViewOf(const solver::Bottles& board, bool extraBottleUnused = false) {
  BoardView view;
  view.bottles = board;
  view.slots.resize(board.size());
  std::iota(view.slots.begin(), view.slots.end(), 0);
  view.extraBottleUnused = extraBottleUnused;
  return view;
}

}  // namespace aids_test
