// The level source of the play scene: turns a level index into a LevelInfo, from the packaged
// level files ("Levels/Lv_" + index + 1) or from the generator, which scrambles a solved board
// with moves that mirror legal pours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/levels/LevelInfo.h"

class LevelController : public engine::Behaviour {
 public:
  // Files exist for the level indexes 0 .. LAST_FILE_LEVEL; later levels are generated.
  static constexpr int LAST_FILE_LEVEL = 998;
  // The scramble's passes grow by 20 a level index up to this index and stay there after it, so
  // every level up to it is dealt exactly as its index says and any later one takes no longer.
  static constexpr int SCRAMBLE_GROWTH_LAST_LEVEL = 100000;

  LevelInfo CurrentLevel;

  // A fresh record for `level`, kept in CurrentLevel. A level file that is missing or malformed
  // is reported with one warning and replaced by the generator's level for that index.
  const LevelInfo& GetLevelInfo(int level);
  // The generator: fills CurrentLevel with the level for `level` (a negative index counts as 0).
  void AutoLevel(int level);
  // The number of scramble passes for `level` past the fixed ones, given the draw from [1000, 1200).
  static std::int64_t ScramblePasses(int level, int draw);
  // `size` distinct values from 0 to max - 1 in random order; empty when size <= 0.
  static std::vector<int> RandomNumbers(int size, int max);
  // Number of filled slots: the index of the first -1 from the bottom, or 4.
  static int LenB(const std::array<int, 4>& b);

 private:
  void FixedLevel(int level);
  void ScrambledLevel(int level);
  bool ReadLevelFile(int level);
};
