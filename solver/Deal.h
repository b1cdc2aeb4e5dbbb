// Random deals of a board from a seed, the same with every compiler and library: a splitmix64
// source and a shuffle of four units of each chosen colour into full bottles, then empty ones.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "solver/Solver.h"

namespace solver {

class DealRandom {
 public:
  explicit DealRandom(std::uint64_t seed) : _state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, bound), by rejection so that no value is favoured.
  int Below(int bound) {
    const auto b = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = ~0ull - (~0ull % b);
    std::uint64_t x;
    do x = Next();
    while (x >= limit);
    return static_cast<int>(x % b);
  }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t _state;
};

// One full bottle of shuffled units per colour of `colours`, then empty bottles up to `bottles`;
// dealt again while a bottle starts complete.
Bottles DealBoard(int bottles, const std::vector<int>& colours, DealRandom& random);

}  // namespace solver
