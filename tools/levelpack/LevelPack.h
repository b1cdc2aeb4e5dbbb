// Builds the packaged levels from one seed: five teaching levels, then for each board size of the
// generator's curve a batch of random deals that the solver proves solvable, ordered from easy to
// hard by the solver's measure (shortest solution, then choices along it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/LevelInfo.h"

struct PackedLevel {
  LevelInfo level;
  int pours = 0;          // length of a shortest solution
  double branching = 0;   // mean number of distinct pours offered along it
  std::uint64_t expanded = 0;
};

class LevelPack {
 public:
  static constexpr int LEVEL_COUNT = 999;
  static constexpr std::uint64_t DEFAULT_SEED = 0x7116A10C0FFEEull;

  struct Options {
    std::uint64_t seed = DEFAULT_SEED;
    // Random deals drawn per level of a size; the ordered pool is sampled evenly.
    int candidatesPerLevel = 4;
    // Called as work advances: done and total units of work.
    std::function<void(int, int)> progress;
  };

  // The bottle count of the level index: the generator's curve from index 5 on.
  static int BottleCount(int index);
  // All LEVEL_COUNT levels in index order; empty with `error` set when a deal cannot be proven.
  static std::vector<PackedLevel> Build(const Options& options, std::string& error);
};
