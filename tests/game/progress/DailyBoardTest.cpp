// The daily board is a function of the date and the player's band: the same board for a date and
// band every time (and on every machine, pinned by one date's board), a different one the next day,
// always within its band's bounds and proven solvable without the extra bottle.
#include <gtest/gtest.h>

#include <map>

#include "game/core/DailyBoard.h"
#include "solver/Solver.h"

namespace {

TEST(DailyBoardTest, TheBandFollowsTheLevelReached) {
  // {level index, band}: below level 30 the first band, from level 100 the last.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {28, 0}, {29, 1}, {98, 1}, {99, 2}, {499, 2}, {5000, 2}};
  for (auto [level, band] : cases) EXPECT_EQ(DailyBoard::BandOf(level), band) << "level index " << level;
  EXPECT_LE(DailyBoard::BANDS[0].maxBottles, 9);
  EXPECT_LE(DailyBoard::BANDS[0].maxPours, 25);
  EXPECT_EQ(DailyBoard::BANDS[2].minBottles, 12);
  EXPECT_EQ(DailyBoard::BANDS[2].maxBottles, 14);
}

TEST(DailyBoardTest, OneBoardForEachDateAndBandWithinItsBounds) {
  const CalendarDate start = *CalendarDate::Parse("2026-12-20");
  for (int band = 0; band < static_cast<int>(DailyBoard::BANDS.size()); ++band) {
    const DailyBoard::Band& rule = DailyBoard::BANDS[static_cast<std::size_t>(band)];
    solver::Bottles previous;
    for (int d = 0; d < 12; ++d) {
      const CalendarDate date = start.AddDays(d);
      const DailyBoard::Board board = DailyBoard::For(date, band);
      const auto& level = board.level;
      EXPECT_EQ(DailyBoard::For(date, band).level.ColorsData, level.ColorsData) << date.Text();
      EXPECT_NE(level.ColorsData, previous) << date.Text() << " deals the day before's board";
      previous = level.ColorsData;

      EXPECT_GE(level.NumBottle, rule.minBottles);
      EXPECT_LE(level.NumBottle, rule.maxBottles);
      EXPECT_EQ(static_cast<int>(level.ColorsData.size()), level.NumBottle);
      std::map<int, int> units;
      for (const auto& bottle : level.ColorsData)
        for (int id : bottle)
          if (id >= 0) ++units[id];
      EXPECT_EQ(static_cast<int>(units.size()), level.NumColor);
      for (auto [id, count] : units) EXPECT_EQ(count, 4) << date.Text() << " colour " << id;

      solver::Solver solver;
      solver::SolveResult proof = solver.Solve(level.ColorsData);
      ASSERT_EQ(proof.verdict, solver::Verdict::Solved) << date.Text();
      EXPECT_EQ(static_cast<int>(proof.pours.size()), board.pours) << date.Text();
      EXPECT_GE(board.pours, rule.minPours) << date.Text();
      EXPECT_LE(board.pours, rule.maxPours) << date.Text();
    }
  }
}

// Every player's game deals this board on this date; a change here changes what players share.
// The top band keeps the board every player had before there were bands.
TEST(DailyBoardTest, TheBoardOfADateIsPinned) {
  const DailyBoard::Board board = DailyBoard::For(*CalendarDate::Parse("2026-12-30"), 2);
  const solver::Bottles pinned = {{9, 11, 10, 2}, {7, 3, 11, 1}, {9, 4, 0, 0},     {8, 5, 5, 4},    {8, 9, 1, 6},
                                  {0, 6, 5, 3},   {6, 3, 10, 9}, {11, 0, 2, 10},   {6, 4, 8, 5},    {7, 11, 7, 1},
                                  {8, 3, 7, 10},  {4, 2, 2, 1},  {-1, -1, -1, -1}, {-1, -1, -1, -1}};
  EXPECT_EQ(board.level.ColorsData, pinned);
}

}  // namespace
