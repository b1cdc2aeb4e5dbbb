/*
 * Counts the source's pourable run first and applies the target's room last, so a run may pour in
 * part.
 */
#include "game/board/PourRule.h"

#include <algorithm>

namespace board {

int PourRule::UnitsCanPour(const Units& source, const Units& target) {
  const int top = target.Top();
  const bool empty = target.IsEmpty();
  int count = 0;
  for (int i = Units::SLOTS - 1; i >= 0; --i) {
    const int unit = source[i];
    // Skipped before the comparison, as an empty target's top is also -1.
    if (unit == Units::EMPTY) continue;
    if (unit == top) {
      ++count;
    } else if (!empty) {
      break;
    } else if (count == 0 || (i + 1 < Units::SLOTS && unit == source[i + 1])) {
      ++count;
    } else {
      break;
    }
  }
  return std::min(count, target.Free());
}

}  // namespace board
