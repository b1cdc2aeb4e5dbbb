// The committed level pack keeps its promises: the bottle counts of the curve, four units of every
// colour, no bottle complete at the start, every level solvable without the extra bottle, and
// within one board size the shortest solutions never get shorter.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "game/core/LevelFile.h"
#include "solver/Solver.h"

namespace {

constexpr int LEVELS = 999;

int ExpectedBottles(int index) {
  const int teaching[] = {2, 3, 5, 5, 5};
  if (index < 5) return teaching[index];
  return index < 40 ? index / 10 + 7 : std::min((index - 40) / 15 + 11, 14);
}

std::optional<LevelInfo> Load(int number, std::string& error) {
  std::ifstream in(std::string(TINDALO_SOURCE_ASSETS) + "/Levels/Lv_" + std::to_string(number) + ".json");
  if (!in) {
    error = "missing";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LevelFile::Parse(text.str(), &error);
}

TEST(LevelPackTest, EveryLevelKeepsThePacksPromises) {
  solver::Solver solver;
  std::map<int, int> longestBySize;
  for (int index = 0; index < LEVELS; ++index) {
    const int number = index + 1;
    std::string error;
    auto level = Load(number, error);
    ASSERT_TRUE(level) << "Lv_" << number << ": " << error;
    EXPECT_EQ(level->NumBottle, ExpectedBottles(index)) << "Lv_" << number;

    std::map<int, int> units;
    int empty = 0;
    for (const auto& bottle : level->ColorsData) {
      for (int id : bottle)
        if (id >= 0) ++units[id];
      if (bottle[0] == -1) ++empty;
      const bool complete = bottle[0] != -1 && bottle[0] == bottle[1] && bottle[1] == bottle[2] && bottle[2] == bottle[3];
      EXPECT_FALSE(complete) << "Lv_" << number << " starts with a complete bottle";
    }
    for (auto [id, count] : units) EXPECT_EQ(count, 4) << "Lv_" << number << " colour " << id;
    if (index >= 5) {
      EXPECT_EQ(empty, 2) << "Lv_" << number;
      EXPECT_EQ(level->NumColor, level->NumBottle - 2) << "Lv_" << number;
    }

    auto result = solver.Solve(level->ColorsData);
    ASSERT_EQ(result.verdict, solver::Verdict::Solved) << "Lv_" << number;
    if (index >= 5) {
      int& longest = longestBySize[level->NumBottle];
      EXPECT_GE(static_cast<int>(result.pours.size()), longest) << "Lv_" << number << " is easier than the one before";
      longest = static_cast<int>(result.pours.size());
    }
  }
}

}  // namespace
