// The committed level pack keeps its promises: the bottle counts of the curve (then three board
// shapes in every hundred), four units of every colour, no bottle complete at the start, every
// level solvable without the extra bottle in the pours its file states, difficulty that rises in
// waves with about one hard level in ten followed by an easier one, and no colours easy to mix up
// on one board in the first thirty levels.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/core/PaletteChoice.h"
#include "game/levels/LevelFile.h"
#include "solver/Solver.h"

namespace {

constexpr int LEVELS = 999;
constexpr int RAMP_END = 86;

// Bottles by zero-based index on the ramp: index 5 gives 0 + 7 = 7, index 39 gives 10, index 40
// gives 11, and index 85 gives 45 / 15 + 11 = 14. So the ramp ends just as 14 is first reached.
int RampBottles(int index) {
  const int teaching[] = {2, 3, 5, 5, 5};
  if (index < 5) return teaching[index];
  return index < 40 ? index / 10 + 7 : std::min((index - 40) / 15 + 11, 14);
}

struct PackFile {
  LevelInfo level;
  std::string tag;
  int pours = 0;
  double score = 0;
};

// Reads the text once and parses it twice: `LevelFile` for the board, plain JSON for the
// "difficulty" block. On failure it returns nothing and `error` carries the reason.
std::optional<PackFile> Load(int number, std::string& error) {
  std::ifstream in(std::string(TINDALO_SOURCE_ASSETS) + "/Levels/Lv_" + std::to_string(number) + ".json");
  if (!in) {
    error = "missing";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto level = LevelFile::Parse(text.str(), &error);
  // With exceptions off, bad text yields a discarded value, for which `contains` is false, so it
  // fails through the same branch as a missing block.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!level || !json.contains("difficulty")) {
    // Set only when the board itself parsed, so that it does not overwrite a reason from `Parse`.
    if (level) error = "no \"difficulty\"";
    return std::nullopt;
  }
  const auto& difficulty = json["difficulty"];
  return PackFile{*level, difficulty.value("tag", ""), difficulty.value("pours", 0), difficulty.value("score", 0.0)};
}

// Distinct colour ids in ascending order, with the -1 of empty slots left out.
std::vector<int> Colours(const LevelInfo& level) {
  std::set<int> ids;
  for (const auto& bottle : level.ColorsData)
    for (int id : bottle)
      if (id >= 0) ids.insert(id);
  return {ids.begin(), ids.end()};
}

bool Hard(const std::string& tag) { return tag == "hard" || tag == "very hard"; }

class LevelPackTest : public ::testing::Test {
 protected:
  // Loads the files in number order, so `pack[i]` holds level i + 1; the tests rely on this for
  // indexes and messages.
  static void SetUpTestSuite() {
    for (int number = 1; number <= LEVELS; ++number) {
      std::string error;
      auto file = Load(number, error);
      ASSERT_TRUE(file) << "Lv_" << number << ": " << error;
      pack.push_back(std::move(*file));
    }
  }
  static inline std::vector<PackFile> pack;
};

TEST_F(LevelPackTest, EveryLevelIsAFairBoardProvenSolvableInThePoursItStates) {
  solver::Solver solver;
  for (int index = 0; index < LEVELS; ++index) {
    const int number = index + 1;
    const LevelInfo& level = pack[static_cast<std::size_t>(index)].level;
    if (index < RAMP_END)
      EXPECT_EQ(level.NumBottle, RampBottles(index)) << "Lv_" << number;
    else
      EXPECT_TRUE(level.NumBottle >= 12 && level.NumBottle <= 14) << "Lv_" << number;

    // Counts the units of each colour over the whole board, so a colour split among bottles still
    // has to add up to four.
    std::map<int, int> units;
    int empty = 0;
    for (const auto& bottle : level.ColorsData) {
      for (int id : bottle)
        if (id >= 0) ++units[id];
      if (bottle[0] == -1) ++empty;
      // Slot 0 is the bottom, so -1 there means an empty bottle. Without that first check, four -1
      // slots would pass as a complete bottle.
      const bool complete =
          bottle[0] != -1 && bottle[0] == bottle[1] && bottle[1] == bottle[2] && bottle[2] == bottle[3];
      EXPECT_FALSE(complete) << "Lv_" << number << " starts with a complete bottle";
    }
    for (auto [id, count] : units) EXPECT_EQ(count, 4) << "Lv_" << number << " colour " << id;
    // The five teaching boards have shapes of their own. From index 5 on, two bottles are empty
    // and each colour fills one of the rest: 7 bottles hold 5 colours.
    if (index >= 5) {
      EXPECT_EQ(empty, 2) << "Lv_" << number;
      EXPECT_EQ(level.NumColor, level.NumBottle - 2) << "Lv_" << number;
    }
    auto result = solver.Solve(level.ColorsData);
    ASSERT_EQ(result.verdict, solver::Verdict::Solved) << "Lv_" << number;
    // The file's pour count must equal the length of the solver's own answer, so a change in
    // either the pack or the solver's optimum shows up here.
    EXPECT_EQ(static_cast<int>(result.pours.size()), pack[static_cast<std::size_t>(index)].pours) << "Lv_" << number;
  }
}

TEST_F(LevelPackTest, BoardShapesVaryInEveryHundredAfterTheRamp) {
  // Starts at index 100, past the ramp. The last block, from index 900, has 99 levels, hence the
  // `std::min` in the loop.
  for (int start = 100; start < LEVELS; start += 100) {
    std::set<std::pair<int, int>> shapes;
    for (int index = start; index < std::min(start + 100, LEVELS); ++index)
      shapes.insert({pack[static_cast<std::size_t>(index)].level.NumBottle,
                     pack[static_cast<std::size_t>(index)].level.NumColor});
    EXPECT_GE(shapes.size(), 3u) << "levels " << start + 1 << " to " << start + 100;
  }
}

TEST_F(LevelPackTest, DifficultyRisesInWavesWithAHardLevelInTenThenAnEasierOne) {
  const std::set<std::string> tags = {"easy", "medium", "hard", "very hard"};
  int hard = 0;
  for (int index = 0; index < LEVELS; ++index) {
    const PackFile& level = pack[static_cast<std::size_t>(index)];
    EXPECT_TRUE(tags.count(level.tag)) << "Lv_" << index + 1 << " is tagged '" << level.tag << "'";
    if (!Hard(level.tag)) continue;
    ++hard;
    // The last level has no successor to compare with.
    if (index + 1 == LEVELS) continue;
    const PackFile& next = pack[static_cast<std::size_t>(index + 1)];
    EXPECT_FALSE(Hard(next.tag)) << "Lv_" << index + 2 << " follows a hard level";
    EXPECT_LT(next.score, level.score) << "Lv_" << index + 2 << " is not easier than the hard level before it";
  }
  // With 999 levels the bounds are 83 and 124 by integer division, which leaves room around one in
  // ten.
  EXPECT_GE(hard, LEVELS / 12);
  EXPECT_LE(hard, LEVELS / 8);
  // Each hundred is harder on the whole than the one before it.
  double previous = 0;
  for (int start = 0; start < LEVELS; start += 100) {
    double sum = 0;
    const int end = std::min(start + 100, LEVELS);
    for (int index = start; index < end; ++index) sum += pack[static_cast<std::size_t>(index)].score;
    // Divides by the real block length, as the last block is one level short; dividing by 100
    // would lower its mean.
    const double mean = sum / (end - start);
    EXPECT_GT(mean, previous) << "levels " << start + 1 << " to " << end;
    previous = mean;
  }
}

TEST_F(LevelPackTest, ColoursEasyToMixUpRarelyShareABoard) {
  int close = 0;
  for (int index = 0; index < LEVELS; ++index) {
    // Counts pairs per board, but after the first thirty levels a board with several close pairs
    // adds just one to `close`. The limit below is 969 / 8 = 121 boards.
    const int pairs = PaletteChoice::ClosePairs(Colours(pack[static_cast<std::size_t>(index)].level));
    if (index < 30)
      EXPECT_EQ(pairs, 0) << "Lv_" << index + 1;
    else if (pairs > 0)
      ++close;
  }
  EXPECT_LE(close, (LEVELS - 30) / 8) << "boards with a close pair of colours after level 30";
}

}  // namespace
