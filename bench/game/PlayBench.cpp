// The game's own frames: a headless frame of the real "Play" scene with fifteen bottles and seven
// pours under way (update, tweens, layout, draw list), and the start-up from the first scene to
// the board with the scripted waits stepped over.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/GameLaunch.h"
#include "engine/core/Engine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/core/Bottle.h"
#include "game/core/LevelController.h"
#include "game/core/PlayController.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using benchgame::Launch;
using benchgame::Play;

// Fifteen bottles, pairs of which can pour into each other: 0→1, 2→3, … 12→13.
void FifteenBottles() {
  PlayController* play = Play();
  play->StartGame();
  play->Board().Load(std::vector<board::Slots>(play->Bottles.size()));
  for (std::size_t i = 0; i < play->Bottles.size(); ++i) {
    Bottle* b = play->Bottles[i];
    b->gameObject()->SetActive(true);
    b->SetInfo(i % 2 == 0 ? std::array<int, 4>{int(i % 12), 3, 3, -1} : std::array<int, 4>{3, -1, -1, -1});
  }
  for (auto* row : play->HorizontalLayoutGroups) row->gameObject()->SetActive(true);
}

void StartSevenPours() {
  PlayController* play = Play();
  for (int p = 0; p < 7; ++p) {
    Bottle* source = play->Bottles[static_cast<std::size_t>(2 * p)];
    Bottle* target = play->Bottles[static_cast<std::size_t>(2 * p + 1)];
    source->SetInfo({p, 3, 3, -1});
    target->SetInfo({3, -1, -1, -1});
    source->PourTo(target, target->GetNumCanPour(source->WaterIds()));
  }
}

void BM_PlayFrameFifteenBottlesSevenPours(benchmark::State& state) {
  Launch();
  for (int i = 0; i < 90; ++i) engine::Engine::Frame(kFrame);
  FifteenBottles();
  StartSevenPours();
  int frame = 0;
  for (auto _ : state) {
    engine::Engine::Frame(kFrame);
    // Start the next seven while the tilt is under way; the longest stretch of each timeline.
    if (++frame == 60) {
      state.PauseTiming();
      FifteenBottles();
      StartSevenPours();
      frame = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PlayFrameFifteenBottlesSevenPours)->Unit(benchmark::kMillisecond);

// From the first scene to the board of the first level, frames of 0.1 s stepping over the
// cover's scripted waits (0.5 s to the switch, the load, the first StartGame).
void BM_StartupToBoard(benchmark::State& state) {
  benchgame::Prepare();
  for (auto _ : state) {
    Launch();
    int frames = 0;
    while (!(Play() && Play()->Bottles[0]->gameObject()->activeInHierarchy()) && frames < 100) {
      engine::Engine::Frame(0.1f);
      ++frames;
    }
    if (frames >= 100) state.SkipWithError("the board never came");
  }
}
BENCHMARK(BM_StartupToBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
