// One recorded pour of the undo history, by board index: the bottle that poured and the bottle it
// poured into. It does not record how many units moved; an undo takes back one.
#pragma once

namespace board {

struct GameAction {
  int BottlePour = -1;
  int BottlePoured = -1;
  friend bool operator==(const GameAction&, const GameAction&) = default;
};

}  // namespace board
