// The play aids' view of a board: the units of every shown bottle with its slot on the board, and
// whether the extra bottle is still to be had. Two views are equal when the aids would answer alike.
#pragma once

#include <vector>

#include "solver/Solver.h"

class PlayController;

// A pour between two board slots (the indexes of `state.bottles`).
struct AidPour {
  int from = -1;
  int to = -1;
  friend bool operator==(const AidPour&, const AidPour&) = default;
};

class BoardView {
 public:
  std::vector<int> slots;   // the board slot of each shown bottle, in board order
  solver::Bottles bottles;  // their units, bottom first
  bool extraBottleUnused = false;

  static BoardView Of(const PlayController& play);
  // The board with one more empty bottle, as the extra bottle would make it.
  solver::Bottles WithExtraBottle() const;
  // True when some shown bottle may pour into another by the pour rule.
  bool HasLegalPour() const;
  friend bool operator==(const BoardView&, const BoardView&) = default;
};
