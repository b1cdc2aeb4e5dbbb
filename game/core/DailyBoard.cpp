/*
 * Finds the player's band from the level index, then deals random boards for it and solves each
 * until one is solved within the band's pour limits. Date and band form the seed, and bottle
 * count, colours and deal are drawn from that one generator in a fixed order. Changing the order,
 * the salts or the limits therefore changes the boards players get.
 */
#include "game/core/DailyBoard.h"

#include <algorithm>

#include "game/core/PaletteChoice.h"
#include "solver/Deal.h"
#include "solver/Solver.h"

namespace {
constexpr std::uint64_t kDailySalt = 0xDA11B0A4D5EEDull;
// States one proof may store; a deal beyond it is dealt again.
constexpr std::size_t kMaxStates = 400'000;
}  // namespace

int DailyBoard::BandOf(int levelIndex) {
  int band = 0;
  // The thresholds rise, so the last one reached wins: index 28 is level 29 and stays in band 0,
  // index 29 is level 30 and gets band 1.
  for (std::size_t i = 0; i < BANDS.size(); ++i)
    if (levelIndex + 1 >= BANDS[i].firstLevel) band = static_cast<int>(i);
  return band;
}

DailyBoard::Board DailyBoard::For(const CalendarDate& date, int band) {
  const Band& rule = BANDS[static_cast<std::size_t>(std::clamp(band, 0, static_cast<int>(BANDS.size()) - 1))];
  // The top band keeps the seed the daily board had before there were bands.
  const auto bandSalt = static_cast<std::uint64_t>(static_cast<int>(BANDS.size()) - 1 - band) * 0xA24BAED4963EE407ull;
  solver::DealRandom random(kDailySalt ^ bandSalt ^
                            (static_cast<std::uint64_t>(date.DayNumber()) * 0x9E3779B97F4A7C15ull));
  solver::Solver solver;
  for (;;) {
    const int bottles = rule.minBottles + random.Below(rule.maxBottles - rule.minBottles + 1);
    std::vector<int> colours = PaletteChoice::Pick(bottles - EMPTY_BOTTLES, random);
    solver::Bottles board = solver::DealBoard(bottles, colours, random);
    solver::SolveResult result = solver.Solve(board, {1.0, kMaxStates});
    const int pours = static_cast<int>(result.pours.size());
    // A rejected deal goes on with the same generator; seeding again here would repeat the same
    // deal forever.
    if (result.verdict != solver::Verdict::Solved || pours < rule.minPours || pours > rule.maxPours) continue;
    Board out;
    out.level.NumBottle = bottles;
    out.level.NumColor = bottles - EMPTY_BOTTLES;
    out.level.BlankBottle = EMPTY_BOTTLES;
    out.level.ColorsData = std::move(board);
    out.pours = pours;
    return out;
  }
}
