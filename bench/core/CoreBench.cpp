// Frame cost of the engine core: Update of many behaviours, resuming many routines, and the
// wall time of a headless process that answers `quit`.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/common/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Empty : engine::Behaviour {
  void Update() override {}
};

struct Waiter : engine::Behaviour {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame{};
  }
};

void Populate(int n, bool routines) {
  engine::Engine::Reset();
  for (int i = 0; i < n; ++i) {
    auto* o = engine::GameObject::Create("o");
    if (routines) {
      auto* w = o->AddComponent<Waiter>();
      w->StartCoroutine(w->Loop());
    } else {
      o->AddComponent<Empty>();
    }
  }
  engine::Engine::Frame(1.0f / 60);  // Start runs once
}

void BM_UpdateOfActiveBehaviours(benchmark::State& state) {
  Populate(static_cast<int>(state.range(0)), false);
  for (auto _ : state) engine::Engine::Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Engine::Reset();
}
BENCHMARK(BM_UpdateOfActiveBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResumeRoutinesWaitingAFrame(benchmark::State& state) {
  Populate(static_cast<int>(state.range(0)), true);
  long before = bench::AllocationCount();
  for (auto _ : state) engine::Engine::Frame(1.0f / 60);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Engine::Reset();
}
BENCHMARK(BM_ResumeRoutinesWaitingAFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Wall time of `tindalo --headless` answering quit on an empty scene, process start to exit.
void BM_HeadlessProcessQuit(benchmark::State& state) {
  for (auto _ : state) {
    int rc = std::system("echo quit | " TINDALO_BIN " --headless --data-dir /tmp/tindalo-bench-quit >/dev/null 2>&1");
    if (rc != 0) state.SkipWithError("tindalo failed");
  }
}
BENCHMARK(BM_HeadlessProcessQuit)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
