// Cost of the level source and of the solver: the generator at the size of late levels, a packed
// level read from its file, and solving pack levels and a hard random deal (states per second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/core/LevelController.h"
#include "game/levels/LevelFile.h"
#include "game/state/Preference.h"
#include "solver/Solver.h"

namespace {

// The time of one call depends on the deal (a scramble that stops moving early skips the rest of
// its draws), so besides the mean the counters give the median and 90th percentile of single calls.
void BM_AutoLevel(benchmark::State& state) {
  engine::Random::InitState(1);
  LevelController controller;
  const int index = static_cast<int>(state.range(0));
  std::vector<double> calls;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    controller.AutoLevel(index);
    benchmark::DoNotOptimize(controller.CurrentLevel.ColorsData.data());
    calls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(calls.begin(), calls.end());
  state.counters["call_median_ms"] = calls[calls.size() / 2];
  state.counters["call_p90_ms"] = calls[calls.size() * 9 / 10];
}
BENCHMARK(BM_AutoLevel)
    ->Arg(5)
    ->Arg(40)
    ->Arg(85)
    ->Arg(999)
    ->Arg(100000)
    ->Arg(2147483647)
    ->Unit(benchmark::kMillisecond);

void BM_GetLevelInfoFile(benchmark::State& state) {
  engine::Resources::SetRoot(TINDALO_SOURCE_ASSETS);
  Preference::Instance();
  LevelController controller;
  for (auto _ : state) benchmark::DoNotOptimize(controller.GetLevelInfo(500).NumBottle);
}
BENCHMARK(BM_GetLevelInfoFile)->Unit(benchmark::kMicrosecond);

std::vector<LevelInfo> LoadPack() {
  std::vector<LevelInfo> pack;
  for (int number = 1; number <= 999; ++number) {
    std::ifstream in(std::string(TINDALO_SOURCE_ASSETS) + "/Levels/Lv_" + std::to_string(number) + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    if (auto level = LevelFile::Parse(text.str())) pack.push_back(std::move(*level));
  }
  return pack;
}

void Report(benchmark::State& state, std::uint64_t expanded) {
  state.counters["states_per_s"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
}

void BM_SolveWholePack(benchmark::State& state) {
  const auto pack = LoadPack();
  solver::Solver solver;
  std::uint64_t expanded = 0;
  for (auto _ : state) {
    for (const auto& level : pack) {
      auto result = solver.Solve(level.ColorsData);
      if (result.verdict != solver::Verdict::Solved) state.SkipWithError("a pack level is not solved");
      expanded += result.expanded;
    }
  }
  state.counters["levels"] = static_cast<double>(pack.size());
  Report(state, expanded);
}
BENCHMARK(BM_SolveWholePack)->Unit(benchmark::kMillisecond);

// The pack level that takes the solver longest.
void BM_SolveHardestPackLevel(benchmark::State& state) {
  const auto pack = LoadPack();
  solver::Solver solver;
  std::size_t hardest = 0;
  double slowest = 0;
  for (std::size_t i = 0; i < pack.size(); ++i) {
    auto result = solver.Solve(pack[i].ColorsData);
    if (result.seconds > slowest) {
      slowest = result.seconds;
      hardest = i;
    }
  }
  std::uint64_t expanded = 0;
  for (auto _ : state) expanded += solver.Solve(pack[hardest].ColorsData).expanded;
  state.counters["level"] = static_cast<double>(hardest + 1);
  Report(state, expanded);
}
BENCHMARK(BM_SolveHardestPackLevel)->Unit(benchmark::kMillisecond);

// The deal of 12 colours and 2 empty bottles that took most states out of 5,000 random deals.
void BM_SolveHardDeal(benchmark::State& state) {
  const solver::Bottles board = {{4, 11, 7, 0}, {11, 0, 4, 1}, {8, 8, 11, 2},    {11, 9, 3, 2},   {9, 4, 10, 6},
                                 {2, 10, 6, 5}, {7, 7, 5, 4},  {5, 8, 5, 6},     {3, 9, 1, 6},    {7, 0, 10, 2},
                                 {8, 3, 9, 1},  {3, 1, 0, 10}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
  solver::Solver solver;
  std::uint64_t expanded = 0;
  for (auto _ : state) expanded += solver.Solve(board).expanded;
  Report(state, expanded);
}
BENCHMARK(BM_SolveHardDeal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
