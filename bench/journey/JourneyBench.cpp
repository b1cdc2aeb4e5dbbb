// The player's way back: the level map opened at the 999th level with every level won (the
// chapters in view drawn, no more), a frame of the map while it scrolls through a chapter a frame,
// and the board codes read, written and proven, and a daily board dealt for each band.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/GameLaunch.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameController.h"
#include "game/boardcode/BoardCode.h"
#include "game/core/DailyBoard.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogMap.h"
#include "game/progress/ProgressStore.h"
#include "game/state/Preference.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Level indices start at 0, so 998 is the 999th level. The loop gives the 998 levels before it 1,
// 2, 3, 1, 2, 3... stars. Progress is written after the launch, which starts from an empty store,
// and before the 90 frames (1.5 s of game time) that carry the game past its first scene.
DialogMap* MapAtTheLastLevel() {
  benchgame::Launch();
  Preference::Instance()->DataGame.CurrentLevel = 998;
  for (int level = 0; level < 998; ++level) ProgressStore::Instance()->PlayerProgress.Stars[level] = 1 + level % 3;
  for (int i = 0; i < 90; ++i) engine::Engine::Frame(kFrame);
  return GameController::DialogManager->DialogMap();
}

void BM_MapOpensAtLevel999(benchmark::State& state) {
  DialogMap* map = MapAtTheLastLevel();
  for (auto _ : state) {
    map->Show();
    engine::Engine::Frame(kFrame);
    // Closing the map and running a frame on it are left out of the time, so each iteration
    // measures one opening from a hidden map: Show and the frame after it.
    state.PauseTiming();
    map->Hide();
    engine::Engine::Frame(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapOpensAtLevel999)->Unit(benchmark::kMillisecond);

void BM_MapFrameScrollingAChapterAFrame(benchmark::State& state) {
  DialogMap* map = MapAtTheLastLevel();
  map->Show();
  // Half a second of game time passes before the content's height is read and the scrolling
  // starts, which keeps the opening out of the measured frames.
  for (int i = 0; i < 30; ++i) engine::Engine::Frame(kFrame);
  const float top = map->Content->sizeDelta().y - 1200;
  float y = 0;
  for (auto _ : state) {
    // Moves on by one chapter, or back to 0 when the step would pass the top. With a chapter of
    // 1000 and a top of 3000, y runs 1000, 2000, 3000, 0.
    y = y + map->ChapterHeight > top ? 0 : y + map->ChapterHeight;
    map->Content->SetAnchoredPosition({0, y});
    engine::Engine::Frame(kFrame);
  }
}
BENCHMARK(BM_MapFrameScrollingAChapterAFrame)->Unit(benchmark::kMicrosecond);

// The date and band are fixed, so the code benchmarks work on the same board.
LevelInfo FourteenBottles() { return DailyBoard::For(*CalendarDate::Parse("2027-01-04"), 2).level; }

void BM_BoardCodeWriteAndRead(benchmark::State& state) {
  const LevelInfo level = FourteenBottles();
  for (auto _ : state) {
    std::string code = BoardCode::Write(level);
    benchmark::DoNotOptimize(BoardCode::Read(code));
  }
}
BENCHMARK(BM_BoardCodeWriteAndRead)->Unit(benchmark::kMicrosecond);

// The code is written once outside the loop, so only Open is timed.
void BM_BoardCodeOpenWithItsProof(benchmark::State& state) {
  const std::string code = BoardCode::Write(FourteenBottles());
  for (auto _ : state) benchmark::DoNotOptimize(BoardCode::Open(code));
}
BENCHMARK(BM_BoardCodeOpenWithItsProof)->Unit(benchmark::kMillisecond);

// Each iteration deals the next day's board, so the mean covers many deals instead of one. Every
// band starts from the same date.
void BM_DailyBoardOfABand(benchmark::State& state) {
  const int band = static_cast<int>(state.range(0));
  CalendarDate date = *CalendarDate::Parse("2027-01-01");
  for (auto _ : state) {
    benchmark::DoNotOptimize(DailyBoard::For(date, band));
    date = date.AddDays(1);
  }
}
BENCHMARK(BM_DailyBoardOfABand)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
