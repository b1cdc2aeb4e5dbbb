/*
 * Deals shuffled boards until one has no finished bottle; each redeal draws further from the same
 * random source.
 */
#include "solver/Deal.h"

#include <algorithm>

namespace solver {

namespace {
bool AnyComplete(const Bottles& board) {
  return std::any_of(board.begin(), board.end(), [](const std::array<int, 4>& b) {
    // The -1 test keeps empty bottles from counting as complete.
    return b[0] != -1 && b[0] == b[1] && b[1] == b[2] && b[2] == b[3];
  });
}
}  // namespace

Bottles DealBoard(int bottles, const std::vector<int>& colours, DealRandom& random) {
  for (;;) {
    std::vector<int> units;
    for (int colour : colours) units.insert(units.end(), 4, colour);
    random.Shuffle(units);
    Bottles board;
    for (std::size_t b = 0; b < colours.size(); ++b) {
      auto at = units.begin() + static_cast<std::ptrdiff_t>(4 * b);
      board.push_back({at[0], at[1], at[2], at[3]});
    }
    while (static_cast<int>(board.size()) < bottles) board.push_back({-1, -1, -1, -1});
    // A single colour always deals a complete bottle, so without the size test the loop would
    // never end.
    if (!AnyComplete(board) || colours.size() < 2) return board;
  }
}

}  // namespace solver
