// The passes of the level generator's scramble: in random orders, units move one at a time onto
// other bottles, each move the mirror of a legal pour. Draws the very numbers Random::Range would,
// in the same order, but fast enough for the thousands of passes of a late level.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class BoardScramble {
 public:
  // Runs `passes` passes over the first `count` bottles (at most 16, slots bottom first, -1 empty)
  // and leaves the engine's random source exactly where drawing one by one would have left it.
  static void Run(std::vector<std::array<int, 4>>& bottles, int count, std::int64_t passes);
};
