#include "game/core/DailyBoard.h"

#include "game/core/PaletteChoice.h"
#include "solver/Deal.h"
#include "solver/Solver.h"

namespace {
constexpr std::uint64_t kDailySalt = 0xDA11B0A4D5EEDull;
// States one proof may store; a deal beyond it is dealt again.
constexpr std::size_t kMaxStates = 400'000;
}  // namespace

DailyBoard::Board DailyBoard::For(const CalendarDate& date) {
  solver::DealRandom random(kDailySalt ^ (static_cast<std::uint64_t>(date.DayNumber()) * 0x9E3779B97F4A7C15ull));
  solver::Solver solver;
  for (;;) {
    const int bottles = MIN_BOTTLES + random.Below(MAX_BOTTLES - MIN_BOTTLES + 1);
    std::vector<int> colours = PaletteChoice::Pick(bottles - 2, random);
    solver::Bottles board = solver::DealBoard(bottles, colours, random);
    solver::SolveResult result = solver.Solve(board, {1.0, kMaxStates});
    const int pours = static_cast<int>(result.pours.size());
    if (result.verdict != solver::Verdict::Solved || pours < MIN_POURS || pours > MAX_POURS) continue;
    Board out;
    out.level.NumBottle = bottles;
    out.level.NumColor = bottles - 2;
    out.level.BlankBottle = 2;
    out.level.ColorsData = std::move(board);
    out.pours = pours;
    return out;
  }
}
