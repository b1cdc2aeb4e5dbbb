// Cost of the sound path: decoding the longest packaged effect, starting a one-shot on the
// player, and mixing 10 ms with 16 one-shots sounding (rendered through the loopback device).
#include <benchmark/benchmark.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// Frames per second of the loopback device. The mixing benchmark renders kRate / 100 = 441 frames,
// which is exactly 10 ms.
constexpr int kRate = 44100;

engine::AudioClip Water() {
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  return engine::AudioClip::Load("Audios/Effect/water");
}

// The file is read once before the loop, so only the parsing of bytes already in memory is timed.
void BM_DecodeWaterWav(benchmark::State& state) {
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  auto bytes = engine::Resources::LoadBytes("Audios/Effect/water", {".wav"});
  if (!bytes) return state.SkipWithError("water.wav missing");
  for (auto _ : state) benchmark::DoNotOptimize(engine::WavReader::Read(*bytes));
  // Throughput is counted in bytes of the encoded file, not in decoded samples.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(BM_DecodeWaterWav);

// A player on a fresh loopback device; false when the extension is missing.
engine::AudioPlayer* LoopbackPlayer() {
  // The reset comes first, so the new player does not share the engine with objects left by an
  // earlier benchmark.
  engine::Engine::Reset();
  if (!engine::AudioDevice::OpenLoopback(kRate)) return nullptr;
  return engine::GameObject::Create("Audio")->AddComponent<engine::AudioPlayer>();
}

void BM_PlayOneShot(benchmark::State& state) {
  engine::AudioPlayer* player = LoopbackPlayer();
  if (!player) return state.SkipWithError("no loopback device");
  engine::AudioClip clip = Water();
  int n = 0;
  for (auto _ : state) {
    player->PlayOneShot(clip);
    // Stopping after starts 16, 32, 48 and so on keeps the one-shots from piling up over a long
    // run. The cost of that stop is part of the measured time, spread over sixteen starts.
    if (++n % 16 == 0) player->Stop();
  }
  engine::AudioPlayer::TakePlayedOneShots();
  engine::Engine::Reset();
  engine::AudioDevice::Close();
}
BENCHMARK(BM_PlayOneShot);

void BM_Mix10msOf16OneShots(benchmark::State& state) {
  engine::AudioPlayer* player = LoopbackPlayer();
  if (!player) return state.SkipWithError("no loopback device");
  engine::AudioClip clip = Water();
  for (auto _ : state) {
    state.PauseTiming();
    // Stopping and restarting with the clock paused gives each measured render the same load:
    // sixteen one-shots at their beginning. Their volumes of 0.05 add up to 0.8.
    player->Stop();
    for (int i = 0; i < 16; ++i) player->PlayOneShot(clip, 0.05f);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::AudioDevice::Render(kRate / 100));
  }
  engine::AudioPlayer::TakePlayedOneShots();
  engine::Engine::Reset();
  engine::AudioDevice::Close();
}
BENCHMARK(BM_Mix10msOf16OneShots);

}  // namespace

BENCHMARK_MAIN();
