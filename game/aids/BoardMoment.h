// What the player could have changed since an aid appeared: the board, the lifted bottle and the
// undo record. An aid on screen goes away as soon as its moment differs from the present one.
#pragma once

#include <cstddef>

#include "game/core/BoardView.h"

class BoardMoment {
 public:
  BoardView view;
  int current = -1;
  std::size_t actions = 0;

  static BoardMoment Of(const PlayController& play);
  friend bool operator==(const BoardMoment&, const BoardMoment&) = default;
};
