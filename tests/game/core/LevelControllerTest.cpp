/*
 * Checks how LevelController deals a level by its index: fixed patterns for 0 to 4, a seeded
 * scramble from 5 on, and level files where they apply. A second scramble written out here is the
 * reference; it runs from the same seed as the controller, so both the board and the number of
 * draws must agree. Bottles hold four slots from the bottom up, with -1 for empty. The fixture
 * resets the shared settings, resources, random state and log sink around each test, and gathers
 * warnings so that file fallbacks can be counted.
 */
#include "game/core/LevelController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/levels/LevelFile.h"
#include "game/state/Preference.h"

namespace {

using Bottles = std::vector<std::array<int, 4>>;
constexpr std::array<int, 4> E{-1, -1, -1, -1};

// The scramble exactly as the generator is described, one pair test and one draw at a time.
Bottles DescribedScramble(int level) {
  // Index 39 gives 39 / 10 + 7 = 10 and 40 starts the second curve at 11. Index 85 reaches 45 / 15
  // + 11 = 14, where the cap takes over.
  const int n = level < 40 ? level / 10 + 7 : std::min((level - 40) / 15 + 11, 14);
  Bottles b;
  // The order of the draws matters as much as their ranges: colours, then the pass count, then in
  // each pass the target order before the source order.
  for (int c : LevelController::RandomNumbers(n - 2, 12)) b.push_back({c, c, c, c});
  b.push_back(E);
  b.push_back(E);
  // The index is capped before the multiplication, so the largest int cannot overflow it: the term
  // stops at 20 * 100000 = 2000000.
  const int passes = engine::Random::Range(1000, 1200) + 20 * std::min(level, 100000);
  for (int pass = 0; pass < passes; ++pass) {
    auto order = LevelController::RandomNumbers(n, n);
    auto sources = LevelController::RandomNumbers(n, n);
    for (int q : sources) {
      for (int p : order) {
        auto& s = b[static_cast<std::size_t>(q)];
        auto& t = b[static_cast<std::size_t>(p)];
        // Lengths are read again for each pair because an earlier move in the same pass may have
        // changed either bottle.
        const int lenS = LevelController::LenB(s), lenT = LevelController::LenB(t);
        // The draw stands after the length tests, so a pair that fails them uses up no random
        // number. A unit leaves only if it is alone or rests on its own colour, which keeps the
        // reverse pour possible: {3, 3, -1, -1} may give up a 3, {3, 5, -1, -1} may not give up
        // the 5. Length 1 is tested first because slot lenS - 2 does not exist then.
        if (lenS > 0 && lenT <= 3 && q != p && engine::Random::Range(0, 2) != 1 &&
            (lenS == 1 || s[static_cast<std::size_t>(lenS - 1)] == s[static_cast<std::size_t>(lenS - 2)])) {
          t[static_cast<std::size_t>(lenT)] = s[static_cast<std::size_t>(lenS - 1)];
          s[static_cast<std::size_t>(lenS - 1)] = -1;
        }
      }
    }
  }
  return b;
}

// 64 zeros make 16 empty bottles, one more than the 15 a level file may hold, so the text is valid
// JSON that fails on its count.
std::string SixteenEmptyBottles() {
  std::string ids;
  for (int i = 0; i < 64; ++i) ids += i ? ",0" : "0";
  return "{\"ids\":[" + ids + "]}";
}

class LevelControllerTest : public ::testing::Test {
 protected:
  // The memory store goes in before Preference is dropped, so an instance made later meets the new
  // store. The fixed seed makes tests that set none of their own repeatable.
  void SetUp() override {
    engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
    Preference::DropInstance();
    engine::Resources::SetRoot(TINDALO_SOURCE_ASSETS);
    engine::Random::InitState(7);
    // The sink keeps a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::Debug::SetSink({});
    engine::Resources::ClearOverrides();
    Preference::DropInstance();
  }

  LevelController controller;
  std::vector<std::string> warnings;
};

TEST_F(LevelControllerTest, RandomNumbersAreDistinctAndInRange) {
  // Sizes equal to the maximum, such as 12 of 12, force a full permutation, where a repeated value
  // would leave another one out.
  for (auto sizes : {std::pair{1, 1}, {3, 9}, {5, 9}, {12, 12}, {14, 14}, {2, 100}}) {
    const int size = sizes.first, max = sizes.second;
    auto values = LevelController::RandomNumbers(size, max);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(size));
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), values.size());
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [&](int v) { return v >= 0 && v < max; }));
  }
  EXPECT_TRUE(LevelController::RandomNumbers(0, 5).empty());
  EXPECT_TRUE(LevelController::RandomNumbers(-3, 5).empty());
  // Every order of three values turns up.
  std::set<std::vector<int>> orders;
  // If the six orders are equally likely, 200 draws miss a given one with a chance of (5/6)^200,
  // far below one in a billion.
  for (int i = 0; i < 200; ++i) orders.insert(LevelController::RandomNumbers(3, 3));
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LevelControllerTest, LenBIsTheFirstEmptySlot) {
  EXPECT_EQ(LevelController::LenB({-1, -1, -1, -1}), 0);
  EXPECT_EQ(LevelController::LenB({3, -1, -1, -1}), 1);
  // 0 is a colour id and not an empty slot, so this bottle has length 3.
  EXPECT_EQ(LevelController::LenB({3, 3, 0, -1}), 3);
  EXPECT_EQ(LevelController::LenB({1, 2, 3, 4}), 4);
}

TEST_F(LevelControllerTest, FixedLevels) {
  struct Case {
    int index, bottles, colours, blank;
  };
  // The blank count is a stated figure, not a count of empty bottles: index 1 expects 0 although
  // its third bottle is E.
  for (Case c : {Case{0, 2, 1, 0}, {1, 3, 2, 0}, {2, 5, 3, 2}, {3, 5, 3, 2}, {4, 7, 5, 2}}) {
    controller.AutoLevel(c.index);
    const LevelInfo& l = controller.CurrentLevel;
    EXPECT_EQ(l.NumBottle, c.bottles) << c.index;
    EXPECT_EQ(l.NumColor, c.colours) << c.index;
    EXPECT_EQ(l.BlankBottle, c.blank) << c.index;
    EXPECT_EQ(l.ColorsData.size(), static_cast<std::size_t>(c.bottles)) << c.index;
  }
  controller.AutoLevel(0);
  EXPECT_EQ(controller.CurrentLevel.ColorsData, (Bottles{{1, -1, -1, -1}, {1, 1, 1, -1}}));
  controller.AutoLevel(1);
  EXPECT_EQ(controller.CurrentLevel.ColorsData, (Bottles{{1, 6, 1, 6}, {6, 1, 6, 1}, E}));
  controller.AutoLevel(2);
  EXPECT_EQ(controller.CurrentLevel.ColorsData, (Bottles{{1, 6, 8, 1}, {6, 6, 8, 1}, {8, 1, 6, 8}, E, E}));

  // Levels 3 and 4 keep their pattern and take their colours from RandomNumbers(k, 9).
  engine::Random::InitState(11);
  // The seed is set twice, first to learn the colours and then for the controller, which works
  // only while the level draws nothing before them. Each letter fills four slots: c has two in the
  // first bottle and two in the third.
  auto abc = LevelController::RandomNumbers(3, 9);
  engine::Random::InitState(11);
  controller.AutoLevel(3);
  const int a = abc[0], b = abc[1], c = abc[2];
  EXPECT_EQ(controller.CurrentLevel.ColorsData, (Bottles{{a, b, c, c}, {a, b, a, b}, {c, a, b, c}, E, E}));

  engine::Random::InitState(12);
  auto ids = LevelController::RandomNumbers(5, 9);
  engine::Random::InitState(12);
  controller.AutoLevel(4);
  const int A = ids[0], B = ids[1], C = ids[2], D = ids[3], F = ids[4];
  EXPECT_EQ(controller.CurrentLevel.ColorsData,
            (Bottles{{A, B, C, D}, {B, A, C, D}, {D, F, B, F}, {B, D, F, C}, {A, A, F, C}, E, E}));
}

TEST_F(LevelControllerTest, BottleCountFollowsTheCurve) {
  // The pairs sit on both sides of each step: 54 still gives 14 / 15 + 11 = 11, and 55 gives 15 /
  // 15 + 11 = 12. For 500 the formula reaches 41, so the cap of 14 decides.
  const std::pair<int, int> cases[] = {{5, 7},   {9, 7},   {10, 8},  {19, 8},   {20, 9},  {29, 9},
                                       {30, 10}, {39, 10}, {40, 11}, {54, 11},  {55, 12}, {69, 12},
                                       {70, 13}, {84, 13}, {85, 14}, {500, 14}, {999, 14}};
  for (auto [index, bottles] : cases) {
    controller.AutoLevel(index);
    EXPECT_EQ(controller.CurrentLevel.NumBottle, bottles) << index;
    EXPECT_EQ(controller.CurrentLevel.NumColor, bottles - 2) << index;
    EXPECT_EQ(controller.CurrentLevel.BlankBottle, 2) << index;
  }
}

TEST_F(LevelControllerTest, ScrambleKeepsUnitsContiguousAndInFours) {
  for (int index : {5, 17, 40, 85, 999}) {
    for (int round = 0; round < 5; ++round) {
      controller.AutoLevel(index);
      const LevelInfo& l = controller.CurrentLevel;
      ASSERT_EQ(l.ColorsData.size(), static_cast<std::size_t>(l.NumBottle));
      std::map<int, int> units;
      for (const auto& bottle : l.ColorsData) {
        for (int i = 0; i < 4; ++i) {
          int id = bottle[static_cast<std::size_t>(i)];
          if (id == -1) continue;
          ++units[id];
          EXPECT_TRUE(id >= 0 && id < 12);
          // LenB stops at the first -1, so a unit above a gap would be invisible to it.
          if (i > 0) {
            EXPECT_NE(bottle[static_cast<std::size_t>(i - 1)], -1) << "gap in level " << index;
          }
        }
      }
      EXPECT_EQ(units.size(), static_cast<std::size_t>(l.NumColor));
      for (auto [id, count] : units) EXPECT_EQ(count, 4) << "colour " << id << " in level " << index;
    }
  }
}

TEST_F(LevelControllerTest, ScrambleDrawsExactlyAsDescribed) {
  for (int index : {5, 9, 33, 40, 86, 300, 999}) {
    for (std::uint32_t seed : {1u, 2u, 99u}) {
      engine::Random::InitState(seed);
      Bottles expected = DescribedScramble(index);
      // The next number shows where the reference left the random source. An extra or skipped draw
      // in the controller is caught this way even if the boards agree.
      std::uint32_t nextExpected = engine::Random::NextUInt();
      engine::Random::InitState(seed);
      controller.AutoLevel(index);
      EXPECT_EQ(controller.CurrentLevel.ColorsData, expected) << "index " << index << " seed " << seed;
      EXPECT_EQ(engine::Random::NextUInt(), nextExpected) << "random source left elsewhere";
    }
  }
}

TEST_F(LevelControllerTest, ScramblePassesGrowWithTheIndexUpTo100000AndStayThere) {
  EXPECT_EQ(LevelController::ScramblePasses(5, 1000), 1100);
  EXPECT_EQ(LevelController::ScramblePasses(999, 1199), 1199 + 19980);
  EXPECT_EQ(LevelController::ScramblePasses(99999, 1000), 1000 + 1999980);
  EXPECT_EQ(LevelController::ScramblePasses(100000, 1000), 1000 + 2000000);
  for (int far : {100001, 1000000, std::numeric_limits<int>::max()})
    EXPECT_EQ(LevelController::ScramblePasses(far, 1000), 1000 + 2000000) << far;
  // Past the cap the deal is the one of index 100000: same size, same draws, same board.
  for (int far : {1000000, std::numeric_limits<int>::max()}) {
    engine::Random::InitState(3);
    controller.AutoLevel(100000);
    Bottles capped = controller.CurrentLevel.ColorsData;
    engine::Random::InitState(3);
    controller.AutoLevel(far);
    EXPECT_EQ(controller.CurrentLevel.ColorsData, capped) << far;
    EXPECT_EQ(controller.CurrentLevel.NumBottle, 14);
  }
}

TEST_F(LevelControllerTest, ANegativeIndexIsDealtAsTheFirstLevel) {
  // The smallest int has no positive counterpart, so a guard that negated the index would overflow
  // on it.
  for (int negative : {-1, -100, std::numeric_limits<int>::min()}) {
    controller.AutoLevel(negative);
    EXPECT_EQ(controller.CurrentLevel.ColorsData, (Bottles{{1, -1, -1, -1}, {1, 1, 1, -1}})) << negative;
    controller.GetLevelInfo(negative);
    EXPECT_EQ(controller.CurrentLevel.NumBottle, 2) << negative;
  }
}

TEST_F(LevelControllerTest, FilesServeUpToIndex998ThenTheGenerator) {
  const LevelInfo& first = controller.GetLevelInfo(0);
  auto fileOne = LevelFile::Parse(*engine::Resources::LoadText("Levels/Lv_1"));
  ASSERT_TRUE(fileOne);
  EXPECT_EQ(first.ColorsData, fileOne->ColorsData);

  // File names count from 1 and indices from 0, so index 998 reads Lv_999. Index 999 goes to the
  // generator as the normal path, which is why no warning may appear.
  controller.GetLevelInfo(998);
  auto fileLast = LevelFile::Parse(*engine::Resources::LoadText("Levels/Lv_999"));
  ASSERT_TRUE(fileLast);
  EXPECT_EQ(controller.CurrentLevel.ColorsData, fileLast->ColorsData);

  controller.GetLevelInfo(999);
  EXPECT_EQ(controller.CurrentLevel.NumBottle, 14);
  EXPECT_EQ(controller.CurrentLevel.NumColor, 12);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(LevelControllerTest, FlagOffTakesEveryLevelFromTheGenerator) {
  // The flag is changed on the shared instance; TearDown drops that instance, so the change does
  // not reach the next test.
  Preference::Instance()->DataGame.GameConfig.ArdelLevel = false;
  controller.GetLevelInfo(0);
  EXPECT_EQ(controller.CurrentLevel.ColorsData, (Bottles{{1, -1, -1, -1}, {1, 1, 1, -1}}));
  controller.GetLevelInfo(5);
  EXPECT_EQ(controller.CurrentLevel.NumBottle, 7);
  EXPECT_EQ(controller.CurrentLevel.NumColor, 5);
  EXPECT_EQ(controller.CurrentLevel.BlankBottle, 2);
}

TEST_F(LevelControllerTest, BadFileFallsBackToTheGeneratedLevelWithOneWarning) {
  // The empty optional stands for a missing file; the others are refused for their syntax, their
  // missing ids, their length, an id above 12 and too many bottles.
  const std::optional<std::string> files[] = {
      std::nullopt, "not json", R"({"level":3})", R"({"ids":[1,1,1]})", R"({"ids":[14,0,0,0]})", SixteenEmptyBottles(),
  };
  for (const auto& file : files) {
    warnings.clear();
    engine::Resources::Override("Levels/Lv_3", file);
    engine::Random::InitState(5);
    // Index 2 has a generated board with no random colours, so the fallback can be compared slot
    // by slot.
    const LevelInfo& l = controller.GetLevelInfo(2);
    EXPECT_EQ(l.ColorsData, (Bottles{{1, 6, 8, 1}, {6, 6, 8, 1}, {8, 1, 6, 8}, E, E})) << file.value_or("missing");
    ASSERT_EQ(warnings.size(), 1u) << file.value_or("missing");
    EXPECT_NE(warnings[0].find("Levels/Lv_3"), std::string::npos) << warnings[0];
  }
  // A file larger than a level could need is refused by its size, before it is read.
  char folder[] = "/tmp/tindalo-levels-XXXXXX";
  std::string root = mkdtemp(folder);
  std::filesystem::create_directories(root + "/Levels");
  // The padding is blank space inside valid JSON, which leaves size as the only reason to refuse.
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(root + "/Levels/Lv_3.json")
      << R"({"ids":[)" << std::string(LevelFile::MAX_TEXT_BYTES, ' ') << "0,0,0,0]}";
  // The last override still covers Levels/Lv_3 and has to go before the file under the new root
  // can be tested.
  engine::Resources::ClearOverrides();
  engine::Resources::SetRoot(root);
  warnings.clear();
  engine::Random::InitState(5);
  EXPECT_EQ(controller.GetLevelInfo(2).NumBottle, 5);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("larger than 64 KiB"), std::string::npos) << warnings[0];
  std::filesystem::remove_all(root);
  engine::Resources::SetRoot(TINDALO_SOURCE_ASSETS);
  EXPECT_FALSE(LevelFile::Parse(std::string(LevelFile::MAX_TEXT_BYTES + 1, ' ')));

  // A generated fallback from index 5 on is a scrambled level of the right size.
  warnings.clear();
  engine::Resources::Override("Levels/Lv_41", "{}");
  EXPECT_EQ(controller.GetLevelInfo(40).NumBottle, 11);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
