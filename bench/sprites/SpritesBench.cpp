// Cost of the sprite build step: drawing the whole catalogue on one thread and on the worker
// pool, encoding one background PNG, and the full run the build performs (PNGs, manifest, sheet).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "tools/sprites/Catalog.h"
#include "tools/sprites/Generator.h"
#include "tools/sprites/PngFile.h"
#include "tools/sprites/WorkQueue.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two runs at the same time from writing into, or deleting, each
// other's directory.
fs::path Scratch() { return fs::temp_directory_path() / ("tindalo_sprites_bench_" + std::to_string(::getpid())); }

void BM_DrawCatalogue(benchmark::State& state) {
  // Argument 0 stands for the pool's own size: the registered runs draw with 1 thread and then
  // with WorkerCount() threads, and the counter reports the number really used.
  int threads = state.range(0) == 0 ? sprites::WorkerCount() : static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(sprites::DrawAllSprites(threads));
  state.counters["threads"] = threads;
}
// Wall time is measured because the CPU time of the calling thread would leave out what the
// workers do.
BENCHMARK(BM_DrawCatalogue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeBackgroundPng(benchmark::State& state) {
  sprites::SpriteList all = sprites::DrawAllSprites(sprites::WorkerCount());
  const sprites::SpriteArt* background = nullptr;
  // `background` points into `all`, so the list has to live until the loop below is done.
  for (const auto& s : all)
    if (s.name == "Theme/bg0") background = &s;
  fs::create_directories(Scratch());
  std::string path = (Scratch() / "bg0.png").string(), error;
  for (auto _ : state) benchmark::DoNotOptimize(sprites::WritePng(path, background->image, error));
  fs::remove_all(Scratch());
}
BENCHMARK(BM_EncodeBackgroundPng)->Unit(benchmark::kMillisecond);

void BM_GenerateEverything(benchmark::State& state) {
  sprites::GeneratorOptions options;
  options.spriteDir = (Scratch() / "Sprites").string();
  options.contactSheet = (Scratch() / "contact_sheet.png").string();
  options.labelFont = TINDALO_LABEL_FONT;
  for (auto _ : state) {
    sprites::GeneratorResult result = sprites::GenerateSprites(options);
    if (!result.ok) state.SkipWithError(result.error.c_str());
  }
  // Removed only after the last iteration, so from the second one on a run finds the output of the
  // one before in place.
  fs::remove_all(Scratch());
}
BENCHMARK(BM_GenerateEverything)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
