// The pour rule, defined once for the game, the play aids and the tools: how many units a source
// may pour into a target. The solver's packed table is a fast copy of it, tested against it.
#pragma once

#include "game/board/Units.h"

namespace board {

class PourRule {
 public:
  // Walks the source from its top: units of the target's top colour count; an empty target takes
  // the source's top run. No more than the target's free slots; 0 means the pour is refused.
  static int UnitsCanPour(const Units& source, const Units& target);
};

}  // namespace board
