// Cost of the tween library: one frame advancing many running tweens (number tweens, getter/
// setter tweens on objects, transform moves), and starting one tween without callbacks.
// Every allocation is counted, so the per-frame figures prove the update allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kLong = 1e6f;  // long enough that nothing completes while measured

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_iter"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

template <class Start>
void MeasureFrames(benchmark::State& state, Start start) {
  engine::tween::Install();
  engine::Engine::Reset();
  auto n = static_cast<int>(state.range(0));
  start(n);
  engine::Engine::Frame(kFrame);
  long before = bench::AllocationCount();
  for (auto _ : state) engine::Engine::Frame(kFrame);
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * n);
  if (engine::tween::ActiveCount() != n) state.SkipWithError("tweens ended while measured");
  engine::Engine::Reset();
}

void BM_FrameOfValueTweens(benchmark::State& state) {
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  MeasureFrames(state, [&](int n) {
    for (int i = 0; i < n; ++i) {
      float* out = &values[static_cast<std::size_t>(i)];
      engine::tween::Value(0, 1, kLong, [out](float v) { *out = v; }).Loops(-1, engine::LoopType::Yoyo);
    }
  });
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameOfValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Fill : engine::Object {
  float amount = 0;
};

// Getter/setter tweens on live objects, each checked for its target every step; the second
// argument is the ease (5 = OutQuad, the default; 23 = OutBack).
void BM_FrameOfTargetedFloatTweens(benchmark::State& state) {
  std::vector<Fill> fills(static_cast<std::size_t>(state.range(0)));
  auto ease = static_cast<engine::Ease>(state.range(1));
  MeasureFrames(state, [&](int /*frame*/) {
    for (Fill& f : fills) {
      Fill* p = &f;
      engine::tween::To<float>(
          p, [p] { return p->amount; }, [p](float v) { p->amount = v; }, 1.0f, kLong)
          .Ease(ease);
    }
  });
}
BENCHMARK(BM_FrameOfTargetedFloatTweens)
    ->Args({10000, static_cast<int>(engine::Ease::OutQuad)})
    ->Args({10000, static_cast<int>(engine::Ease::OutBack)})
    ->Unit(benchmark::kMicrosecond);

void BM_FrameOfLocalMoves(benchmark::State& state) {
  MeasureFrames(state, [](int n) {
    for (int i = 0; i < n; ++i) {
      auto* t = engine::GameObject::Create("o")->transform();
      engine::tween::LocalMove(t, {100, 200, 0}, kLong);
    }
  });
}
BENCHMARK(BM_FrameOfLocalMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting one tween; the pool is emptied (untimed) every `batch` starts so it stays warm.
template <class Start>
void MeasureStarts(benchmark::State& state, Start start) {
  constexpr int batch = 4096;
  engine::tween::Install();
  engine::Engine::Reset();
  auto* target = engine::GameObject::Create("o")->transform();
  long before = bench::AllocationCount();
  int made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(start(target));
    if (++made == batch) {
      state.PauseTiming();
      engine::Engine::Reset();
      target = engine::GameObject::Create("o")->transform();
      made = 0;
      state.ResumeTiming();
    }
  }
  ReportAllocations(state, before);
  engine::Engine::Reset();
}

float sink = 0;

void BM_StartValueTween(benchmark::State& state) {
  MeasureStarts(state, [](engine::Transform*) { return engine::tween::Value(0, 1, 1, [](float v) { sink = v; }); });
}
BENCHMARK(BM_StartValueTween);

void BM_StartMoveTween(benchmark::State& state) {
  MeasureStarts(state, [](engine::Transform* t) {
    return engine::tween::Move(t, {1, 2, 0}, 1).Ease(engine::Ease::Linear).Delay(0.1f);
  });
}
BENCHMARK(BM_StartMoveTween);

}  // namespace

BENCHMARK_MAIN();
