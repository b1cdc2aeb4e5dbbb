// Cost of the saved record: rendering it as XML (what every save does), reading it back, a whole
// save into memory, and the atomic replacement of the stored file on disk with and without the
// flushes that make it durable.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/store/FileSettingsStore.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/state/DataGameXml.h"
#include "game/state/Preference.h"

namespace {

DataGame Played() {
  DataGame d;
  d.CurrentLevel = 312;
  d.Coin = 48250;
  d.TubeStatus = {true, true, false, true, false, true};
  d.TubeStatus.resize(20, false);
  d.GameConfig.TimeCanWatchAds = 37.5f;
  d.WinCount = 7;
  return d;
}

void BM_SaveDataRender(benchmark::State& state) {
  DataGame d = Played();
  for (auto _ : state) benchmark::DoNotOptimize(DataGameXml::Write(d));
}
BENCHMARK(BM_SaveDataRender);

void BM_RenderIntoReusedBuffer(benchmark::State& state) {
  DataGame d = Played();
  std::string out;
  for (auto _ : state) {
    DataGameXml::WriteTo(d, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RenderIntoReusedBuffer);

void BM_ReadRecord(benchmark::State& state) {
  std::string text = DataGameXml::Write(Played());
  for (auto _ : state) benchmark::DoNotOptimize(DataGameXml::Read(text));
}
BENCHMARK(BM_ReadRecord);

void BM_SaveDataToMemoryStore(benchmark::State& state) {
  engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
  Preference::DropInstance();
  Preference* preference = Preference::Instance();
  preference->DataGame = Played();
  for (auto _ : state) preference->SaveData();
  Preference::DropInstance();
}
BENCHMARK(BM_SaveDataToMemoryStore);

// Arg 1: durable (file and directory flushed); arg 0: the same replacement without the flushes.
void BM_StoreRecordOnDisk(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tindalo-bench-" + std::to_string(::getpid()));
  std::string error;
  auto store = engine::FileSettingsStore::Open(dir.string(), error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  store->SetDurable(state.range(0) != 0);
  std::string text = DataGameXml::Write(Played());
  for (auto _ : state)
    if (!store->SetString(Preference::RECORD_KEY, text)) state.SkipWithError("save failed");
  store.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_StoreRecordOnDisk)->ArgName("durable")->Arg(1)->Arg(0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
