// The synthesised effects in the build's assets: each loads as a clip of sensible length and
// loudness with silent ends, and the generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;
using engine::AudioClip;

namespace {

// The range a clip's length must fall in, in seconds with both ends included; name is the file
// name without its extension.
struct Expected {
  const char* name;
  float minSeconds, maxSeconds;
};

const Expected kEffects[] = {
    {"click_button", 0.03f, 0.15f}, {"correct", 0.3f, 0.9f},     {"incorrect", 0.15f, 0.6f},
    {"ting", 0.8f, 2.0f},           {"tada", 1.0f, 2.5f},        {"water", 1.5f, 2.6f},
    {"coin_fly", 0.4f, 1.3f},       {"coins_bonus", 0.3f, 1.2f}, {"pour", 0.8f, 1.2f},
};

// Decibels relative to an amplitude of 1: a half gives about -6. Zero gives minus infinity, so a
// silent clip fails the lower bounds below.
double Db(double amplitude) { return 20.0 * std::log10(amplitude); }

// Reads in binary mode so that the comparison is of the exact bytes.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class SoundAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = engine::Resources::root();
    // The root is process-wide, so the previous one is kept and restored in TearDown.
    engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  }
  void TearDown() override { engine::Resources::SetRoot(_oldRoot); }

 private:
  std::string _oldRoot;
};

TEST_F(SoundAssets, EveryEffectLoadsWithShapedEndsAndSensibleLoudness) {
  for (const Expected& e : kEffects) {
    SCOPED_TRACE(e.name);
    AudioClip clip = AudioClip::Load(std::string("Audios/Effect/") + e.name);
    // Must stop the test here, since the sample checks below follow the clip's sound pointer.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_TRUE(clip.frequency() == 44100 || clip.frequency() == 22050);
    EXPECT_GE(clip.length(), e.minSeconds);
    EXPECT_LE(clip.length(), e.maxSeconds);

    const auto& samples = clip.sound()->samples;
    int peak = 0;
    double sum = 0;
    for (std::int16_t s : samples) {
      // Widened to int before abs, because the magnitude of -32768 does not fit in 16 bits.
      peak = std::max(peak, std::abs(int(s)));
      sum += double(s) * s;
    }
    // Dividing by 32768 makes full scale 0 dB. The peak limits of -6 and -2.5 dB then stand for
    // sample values of about 16400 and 24600.
    double peakDb = Db(peak / 32768.0), rmsDb = Db(std::sqrt(sum / samples.size()) / 32768.0);
    EXPECT_GT(peakDb, -6.0);
    EXPECT_LT(peakDb, -2.5) << "headroom below full scale";
    EXPECT_GT(rmsDb, -35.0);
    EXPECT_LT(rmsDb, -10.0);
    // Starting or ending away from zero would click.
    EXPECT_LT(std::abs(int(samples.front())), 64);
    // 64 of 32768 is about -54 dB, a step too small to stand out.
    EXPECT_LT(std::abs(int(samples.back())), 64);
  }
}

TEST_F(SoundAssets, GeneratorIsDeterministic) {
  fs::path dir = fs::temp_directory_path() / ("tindalo_sounds_" + std::to_string(::getpid()));
  // Clears leftovers of an earlier process with the same id, so only files written by this run are
  // compared.
  fs::remove_all(dir);
  std::string command = std::string("\"") + TINDALO_SOUND_GEN + "\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const Expected& e : kEffects) {
    std::string file = std::string(e.name) + ".wav";
    // The build's assets serve as the other run: a generator that used a clock or an unseeded
    // random source would differ from them.
    EXPECT_EQ(Bytes(dir / file), Bytes(fs::path(TINDALO_ASSET_DIR) / "Audios/Effect" / file)) << file;
  }
  fs::remove_all(dir);
}

}  // namespace
