// What one game event costs on its way to both back ends (each appends a line to its log file),
// and the remote-value conversions.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/boot/Boot.h"
#include "game/services/AnalyticsController.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/social/SocialNetwork.h"

namespace {

// A fresh engine with an initialised social SDK, logging into `directory` (empty: memory only).
AnalyticsController* Setup(const std::string& directory) {
  sdk::ServicesConfig config;
  config.dataDirectory = directory;
  Boot({.store = std::make_unique<engine::MemorySettingsStore>(),
        .services = config,
        .seed = 1,
        .sound = false,
        .firstScene = ""});
  sdk::SocialNetwork::Get().Init();
  engine::Engine::Frame(1.0f / 60);
  return engine::GameObject::Create("analytics")->AddComponent<AnalyticsController>();
}

void BM_LogEventToFiles(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("tindalo_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AnalyticsController* analytics = Setup(dir.string());
  for (auto _ : state) analytics->LogEvent("start_game_12");
  engine::Engine::Reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LogEventToFiles);

void BM_LogEventInMemory(benchmark::State& state) {
  AnalyticsController* analytics = Setup("");
  for (auto _ : state) analytics->LogEvent("start_game_12");
  engine::Engine::Reset();
}
BENCHMARK(BM_LogEventInMemory);

void BM_ParseRemoteValues(benchmark::State& state) {
  const char* texts[] = {"45", " 30 ", "30.5", "-9223372036854775808", "OFF", "Yes", "maybe"};
  for (auto _ : state)
    for (const char* t : texts) {
      benchmark::DoNotOptimize(sdk::ConfigValue::ParseLong(t));
      benchmark::DoNotOptimize(sdk::ConfigValue::ParseBoolean(t));
    }
}
BENCHMARK(BM_ParseRemoteValues);

}  // namespace

BENCHMARK_MAIN();
