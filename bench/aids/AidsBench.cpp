// The play aids' speed: the time from a board at rest to its analysis (hint and dead-board test)
// through the desktop's worker, on the hardest pack board and on 100 random mid-game boards of
// fourteen bottles; and a frame of the real "Play" scene while the search runs in 2 ms slices.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "bench/common/GameLaunch.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/modules/Modules.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/aids/BoardAnalyst.h"
#include "game/app/GameController.h"
#include "game/app/Scenes.h"
#include "game/app/ScreenManager.h"
#include "game/core/PlayController.h"
#include "game/core/SearchRunner.h"
#include "game/state/Preference.h"
#include "sdk/config/ServicesConfig.h"
#include "tests/game/aids/PackBoards.h"

namespace {

using Clock = std::chrono::steady_clock;
using aids_test::PackStart;

BoardView ViewOf(const solver::Bottles& board) { return aids_test::ViewOf(board, true); }

// The pours that change the board (no one-colour bottle poured into an empty one).
std::vector<solver::Pour> Offered(const solver::Bottles& board) {
  std::vector<solver::Pour> offered;
  for (int s = 0; s < static_cast<int>(board.size()); ++s) {
    solver::Packed source = solver::PackedBottle::Pack(board[static_cast<std::size_t>(s)]);
    const auto& facts = solver::PackedBottle::Facts(source);
    for (int t = 0; t < static_cast<int>(board.size()); ++t) {
      solver::Packed target = solver::PackedBottle::Pack(board[static_cast<std::size_t>(t)]);
      int units = s == t ? 0 : solver::PackedBottle::UnitsCanPour(source, target);
      const bool pointless = facts.uniform && solver::PackedBottle::Facts(target).size == 0;
      if (units > 0 && !pointless) offered.push_back({s, t, units});
    }
  }
  return offered;
}

// A player's board part-way through a fourteen-bottle pack level: 5 to 25 pours drawn at random
// among those after which the board can still be won, so every board asks for a full search.
solver::Bottles MidGameBoard(std::mt19937& rng) {
  solver::Bottles board = PackStart(std::uniform_int_distribution<int>(86, 999)(rng));
  const int pours = std::uniform_int_distribution<int>(5, 25)(rng);
  solver::Solver solver;
  for (int p = 0; p < pours; ++p) {
    std::vector<solver::Pour> offered = Offered(board);
    std::shuffle(offered.begin(), offered.end(), rng);
    bool moved = false;
    for (const solver::Pour& pour : offered) {
      solver::Bottles next = board;
      solver::Solver::Apply(next, pour);
      if (solver.Solve(next).verdict != solver::Verdict::Solved) continue;
      board = std::move(next);
      moved = true;
      break;
    }
    if (!moved) break;
  }
  return board;
}

// Seconds from handing the board to the worker to its answer, which lands in `answer`.
double TimeToAnswer(SearchRunner& runner, const BoardView& view, BoardAnalysis* answer = nullptr) {
  const auto begin = Clock::now();
  runner.Start(view);
  std::optional<BoardAnalysis> got;
  while (!(got = runner.Poll())) runner.Await(1);
  if (answer) *answer = *got;
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

void BM_HintHardestPackBoard(benchmark::State& state) {
  SearchRunner runner(SearchRunner::Mode::Thread);
  const BoardView view = ViewOf(PackStart(999));
  for (auto _ : state) {
    const double seconds = TimeToAnswer(runner, view);
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_HintHardestPackBoard)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same 100 boards every run; the median and the worst of their answers as counters.
void BM_HintMidGameFourteenBottles(benchmark::State& state) {
  std::mt19937 rng(12);
  std::vector<BoardView> views;
  for (int i = 0; i < 100; ++i) views.push_back(ViewOf(MidGameBoard(rng)));
  SearchRunner runner(SearchRunner::Mode::Thread);
  std::vector<double> times;
  int hinted = 0, dead = 0, gave = 0;
  for (auto _ : state) {
    times.clear();
    hinted = dead = 0;
    for (const BoardView& view : views) {
      BoardAnalysis answer;
      times.push_back(TimeToAnswer(runner, view, &answer));
      hinted += answer.hint ? 1 : 0;
      dead += answer.dead ? 1 : 0;
      gave += answer.gaveUp ? 1 : 0;
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["hinted"] = hinted;
  state.counters["dead"] = dead;
  state.counters["gaveup"] = gave;
  state.counters["median_ms"] = 1e3 * (times[49] + times[50]) / 2;
  state.counters["worst_ms"] = 1e3 * times.back();
}
BENCHMARK(BM_HintMidGameFourteenBottles)->Unit(benchmark::kMillisecond)->Iterations(3);

using benchgame::Play;

void LaunchToBoardOf(int levelIndex) {
  benchgame::Launch();
  for (int i = 0; i < 90; ++i) engine::Engine::Frame(1.0f / 60);
  Preference::Instance()->DataGame.CurrentLevel = levelIndex;
  Play()->StartGame();
}

// Frames of the last pack level's board while its analysis runs in the browser build's slices;
// the search starts over whenever it has answered, so every measured frame carries a slice.
void BM_PlayFrameWithHintSlices(benchmark::State& state) {
  LaunchToBoardOf(998);
  auto* analyst = engine::FindObjectOfType<BoardAnalyst>();
  analyst->UseRunner(SearchRunner::Mode::Slices);
  engine::Engine::Frame(1.0f / 60);
  for (auto _ : state) {
    engine::Engine::Frame(1.0f / 60);
    if (analyst->Current()) {
      state.PauseTiming();
      analyst->UseRunner(SearchRunner::Mode::Slices);
      engine::Engine::Frame(1.0f / 60);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PlayFrameWithHintSlices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
