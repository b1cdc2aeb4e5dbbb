// Builds the packaged levels from one seed: five teaching levels, then levels whose difficulty,
// as the solver measures it (fewest pours, choices along the way, share of random play-outs that
// dead-end), rises in waves: each run of ten climbs, its ninth level is "hard" (every fourth run
// "very hard") and its tenth an easier breather. Board sizes ramp with the level index, then vary.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/levels/LevelInfo.h"

struct PackedLevel {
  LevelInfo level;
  int pours = 0;         // length of a shortest solution
  double branching = 0;  // mean number of distinct pours offered along it
  double deadEnds = 0;   // share of random play-outs that end with no pour left, or go nowhere
  double score = 0;      // the difficulty these three make together
  std::string tag;       // "easy", "medium", "hard" or "very hard"
  std::uint64_t expanded = 0;
};

class LevelPack {
 public:
  static constexpr int LEVEL_COUNT = 999;
  static constexpr int TEACHING_LEVELS = 5;
  static constexpr std::uint64_t DEFAULT_SEED = 0x7116A10C0FFEEull;
  // The ramp of board sizes ends here; later levels take the size their part of the wave asks for.
  static constexpr int RAMP_END = 86;
  // Random play-outs per level for the dead-end share.
  static constexpr int PLAYOUTS = 64;

  enum class Role { Climb, Hard, VeryHard, Breather };

  struct Options {
    std::uint64_t seed = DEFAULT_SEED;
    // Random deals drawn for each level of a board size; the pack picks among them.
    int candidatesPerLevel = 10;
    // Threads measuring deals (the result does not depend on it).
    int jobs = 4;
    // Called as work advances: done and total units of work (on the calling thread).
    std::function<void(int, int)> progress;
    // Called with each level as soon as its board size is decided, while other sizes are still
    // being measured: on any of the threads, for different levels at once.
    std::function<void(int index, const PackedLevel& level)> taken;
  };

  static Role RoleOf(int index);
  // The bottle count of the level index: the generator's curve up to RAMP_END, then by role.
  static int BottleCount(int index);
  // Where in its size's deals, ordered easy to hard, the level of `index` is taken from (0 to 1).
  static double Target(int index);
  static double Score(int pours, double branching, double deadEnds);
  // All LEVEL_COUNT levels in index order; empty with `error` set when a deal cannot be proven.
  static std::vector<PackedLevel> Build(const Options& options, std::string& error);
  // The level file: "ids" as the game reads it and "difficulty" with the tag and the measures.
  static std::string FileText(const PackedLevel& level);
};
