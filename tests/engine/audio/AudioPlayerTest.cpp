/*
 * Plays generated sine clips through an AudioPlayer and judges the result by measuring the
 * rendered mix: each clip has its own frequency, so its loudness can be read apart from the
 * others. With the loopback device sound advances only when a test calls Render, while
 * Engine::Frame advances the game's clock separately, so a test moves each by exactly as much as
 * it needs. A second fixture covers the player when no device can be opened or output is switched
 * off.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace audiotest;
using namespace engine;

namespace {

constexpr int kRate = 44100;
// A tenth of a second: every test frequency below is a multiple of 10 Hz, so sits on a bin.
constexpr int kBlock = kRate / 10;

// Renders through OpenAL's loopback device, so no sound card is needed.
class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    audio::Install();
    Engine::Reset();
    ASSERT_TRUE(AudioDevice::OpenLoopback(kRate)) << "OpenAL lacks the loopback extension";
    player = GameObject::Create("Audio")->AddComponent<AudioPlayer>();
    // Empties the record of played one-shots, which is static and so shared by all players, before
    // a test reads it.
    AudioPlayer::TakePlayedOneShots();
  }
  void TearDown() override {
    Engine::Reset();
    AudioDevice::Close();
  }
  static std::vector<float> Render(int frames = kBlock) { return AudioDevice::Render(frames); }
  // Exact only when hz completes whole cycles in the block: 440 Hz makes 44 cycles in a tenth of a
  // second, so other tones on the same 10 Hz grid do not leak into the reading.
  static double At(const std::vector<float>& mix, double hz) { return Amplitude(mix, hz, kRate); }

  AudioPlayer* player = nullptr;
};

TEST_F(Loopback, OverlappingOneShotsAllSoundAndStopSilencesThem) {
  AudioClip low = Sine(440, 1.0f, 0.3f, kRate, "low");
  AudioClip high = Sine(1000, 1.0f, 0.3f, kRate, "high");

  player->PlayOneShot(low);
  std::vector<float> lowAlone = Render();
  player->Stop();
  // This block is thrown away: it takes up any fade of the stopped voice, so the next tone is
  // measured alone.
  Render();
  player->PlayOneShot(high);
  std::vector<float> highAlone = Render();
  player->Stop();
  Render();
  ASSERT_GT(At(lowAlone, 440), 0.1);
  EXPECT_LT(At(lowAlone, 1000), 0.01);

  player->PlayOneShot(low);
  player->PlayOneShot(high);
  EXPECT_EQ(player->oneShotsSounding(), 2);
  std::vector<float> both = Render();
  // Each tone must be as loud in the mix as it was by itself, so the second one-shot neither cuts
  // nor ducks the first.
  EXPECT_NEAR(At(both, 440), At(lowAlone, 440), 0.05 * At(lowAlone, 440));
  EXPECT_NEAR(At(both, 1000), At(highAlone, 1000), 0.05 * At(highAlone, 1000));
  // Tones of different frequency add by power, not by amplitude: two with equal RMS give about
  // 1.41 times one of them, which is what hypot computes.
  EXPECT_NEAR(Rms(both), std::hypot(Rms(lowAlone), Rms(highAlone)), 0.05 * Rms(both));

  player->Stop();
  Render(256);  // the mixer may fade a stopped voice over a few samples
  EXPECT_LT(Rms(Render()), 1e-4);
  EXPECT_EQ(player->oneShotsSounding(), 0);
}

TEST_F(Loopback, TwentyOneShotsOverlapEachWithItsOwnVolumeScale) {
  const int count = 20;
  std::vector<AudioClip> clips;
  for (int i = 0; i < count; ++i) clips.push_back(Sine(300 + 100 * i, 1.0f, 0.5f, kRate));
  // The small scales keep the sum below full scale: ten clips at 0.5 x 0.05 and ten at 0.5 x 0.025
  // reach at most 0.375, so clipping cannot distort the comparison.
  for (int i = 0; i < count; ++i) player->PlayOneShot(clips[i], i % 2 ? 0.05f : 0.025f);
  EXPECT_EQ(player->oneShotsSounding(), count);
  std::vector<float> mix = Render();
  // 400 Hz is clip 1, one of the odd clips with scale 0.05; the even ones, with 0.025, must
  // measure half of it.
  double loud = At(mix, 400);
  ASSERT_GT(loud, 0.005);
  for (int i = 0; i < count; ++i) {
    double expected = i % 2 ? loud : loud / 2;
    EXPECT_NEAR(At(mix, 300 + 100 * i), expected, 0.1 * expected) << "one-shot " << i;
  }
}

TEST_F(Loopback, OneShotsEndWithTheirClipAndTheOldestGivesWayWhenAllVoicesSound) {
  // Lasts 0.05 s, so the single 0.1 s block rendered below runs past its end.
  AudioClip blip = Sine(500, 0.05f, 0.3f, kRate);
  player->PlayOneShot(blip);
  Render();
  EXPECT_EQ(player->oneShotsSounding(), 0) << "a finished one-shot frees its voice";

  AudioClip first = Sine(700, 1.0f, 0.3f, kRate);
  AudioClip rest = Sine(1200, 1.0f, 0.3f, kRate);
  player->PlayOneShot(first);
  // With the first one-shot this asks for one voice more than there are. The copies are quiet, but
  // they start together in phase, so their amplitudes add up to a clear 1200 Hz reading.
  for (int i = 0; i < AudioPlayer::kMaxOneShots; ++i) player->PlayOneShot(rest, 0.02f);
  EXPECT_EQ(player->oneShotsSounding(), AudioPlayer::kMaxOneShots);
  std::vector<float> mix = Render();
  EXPECT_LT(At(mix, 700), 0.005) << "the first one-shot was replaced";
  EXPECT_GT(At(mix, 1200), 0.05);
}

TEST_F(Loopback, MusicChannelLoopsOrEndsAndVolumeScalesEverything) {
  // 600 Hz over 0.1 s is 60 whole cycles, so the loop joins without a jump and stays a clean tone.
  player->SetClip(Sine(600, 0.1f, 0.3f, kRate));
  player->SetLoop(true);
  player->Play();
  // Half a second is five lengths of the clip, so only a working loop can still be sounding.
  Render(kRate / 2);
  EXPECT_TRUE(player->isPlaying());
  double full = At(Render(), 600);
  ASSERT_GT(full, 0.1) << "a looping clip keeps sounding past its length";

  player->SetVolume(0.5f);
  Render();  // the mixer ramps a gain change over its next update
  EXPECT_NEAR(At(Render(), 600), full / 2, 0.05 * full) << "volume applies to a sounding track";
  player->PlayOneShot(Sine(900, 1.0f, 0.3f, kRate));
  std::vector<float> mix = Render();
  // The one-shot has the same 0.3 amplitude as the track, so full / 2 is the right target for it
  // too.
  EXPECT_NEAR(At(mix, 900), full / 2, 0.05 * full) << "and to one-shots";

  player->SetLoop(false);
  // Two clip lengths, enough for the pass under way to finish wherever the loop was when it was
  // switched off.
  Render(kRate / 5);
  EXPECT_FALSE(player->isPlaying()) << "with the loop off the track ends after its clip";
  player->Stop();
  Render(256);

  player->SetVolume(1.0f);
  player->Play();
  EXPECT_TRUE(player->isPlaying()) << "Play starts it again";
  player->SetClip(Sine(800, 1.0f, 0.3f, kRate));
  EXPECT_FALSE(player->isPlaying()) << "a new clip stops the old one";
  player->Play();
  mix = Render();
  EXPECT_GT(At(mix, 800), 0.1);
  EXPECT_LT(At(mix, 600), 0.005);
}

// A frame must come to see a sound end by itself; a loop alone never ends, so it keeps no frame
// coming. Once nothing sounds the output rests after a quiet spell of a few seconds (a frame is
// asked for at its end), and a sound within the spell keeps it awake.
TEST_F(Loopback, OnlyASoundThatEndsByItselfKeepsFramesComing) {
  // Runs one short frame and returns how long the engine would then wait for the next; a small
  // value means something is being watched for its end.
  auto frame = [] {
    Engine::Frame(0.016f);
    return Engine::SecondsToNextDue();
  };
  player->SetClip(Sine(600, 0.1f, 0.3f, kRate));
  player->SetLoop(true);
  player->Play();
  EXPECT_GT(frame(), 1.0) << "a loop alone";
  player->PlayOneShot(Sine(900, 0.05f, 0.3f, kRate));
  EXPECT_LE(frame(), 0.25) << "a one-shot over the loop";
  // A block of 0.1 s outlasts the 0.05 s one-shot, but the player notices the end only in the next
  // frame.
  Render();
  EXPECT_GT(frame(), 1.0) << "the one-shot has ended";
  EXPECT_FALSE(AudioDevice::resting());
  player->SetLoop(false);
  EXPECT_LE(frame(), 0.25) << "the track now ends by itself";
  player->Stop();
  double spell = frame();
  EXPECT_FALSE(AudioDevice::resting()) << "just stopped";
  EXPECT_GT(spell, 1.0);
  EXPECT_LE(spell, 5.0) << "a frame is asked for at the spell's end";
  Engine::Frame(static_cast<float>(spell) / 2);
  player->PlayOneShot(Sine(900, 0.05f, 0.3f, kRate));
  Render();
  frame();
  // Half a spell before the new sound and three quarters after it make 1.25 spells since the stop,
  // yet less than one since the last sound. The output would rest here if the new sound had not
  // restarted the count.
  Engine::Frame(static_cast<float>(spell) * 0.75f);
  EXPECT_FALSE(AudioDevice::resting()) << "a sound within the spell starts it again";
  // Steps at most 10 s, twice the longest spell accepted above, so an output that never rests
  // fails the test instead of hanging it.
  for (int i = 0; i < 40 && !AudioDevice::resting(); ++i) Engine::Frame(0.25f);
  EXPECT_TRUE(AudioDevice::resting()) << "nothing has sounded for the spell";
}

TEST_F(Loopback, RecordsOneShotPathsAndAnEmptyClipIsSilence) {
  LogCapture log;
  AudioClip missing = AudioClip::Load("Audios/Effect/not_there");
  // An empty clip takes no voice and leaves no entry in the record, hence the two names and two
  // voices expected below.
  player->PlayOneShot(missing);
  player->PlayOneShot(Sine(500, 0.2f, 0.3f, kRate, "Audios/Effect/ting"));
  player->PlayOneShot(Sine(500, 0.2f, 0.3f, kRate, "Audios/Effect/water"), 0.5f);
  EXPECT_EQ(player->oneShotsSounding(), 2);
  EXPECT_EQ(AudioPlayer::TakePlayedOneShots(), (std::vector<std::string>{"Audios/Effect/ting", "Audios/Effect/water"}));
  EXPECT_TRUE(AudioPlayer::TakePlayedOneShots().empty()) << "reading empties the record";
  EXPECT_LE(log.lines.size(), 1u);
}

// The named device never exists, so this holds on machines with a sound card too.
class NoDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    audio::Install();
    Engine::Reset();
    // Closes any device left open first, so that the player's next attempt has to use the name set
    // below.
    AudioDevice::Close();
    AudioDevice::SetDeviceName("tindalo-test-no-such-device");
  }
  void TearDown() override {
    Engine::Reset();
    // The name and the output switch outlive a test, so both are put back for whatever runs next
    // in this process.
    AudioDevice::SetDeviceName("");
    AudioDevice::SetOutputEnabled(true);
    AudioDevice::Close();
  }
};

TEST_F(NoDevice, PlayerRunsSilentWithOneWarning) {
  LogCapture log;
  auto* player = GameObject::Create("Audio")->AddComponent<AudioPlayer>();
  AudioClip clip = Sine(500, 0.2f, 0.3f, kRate, "Audios/Effect/tada");
  // Every one of these calls meets the absent device, yet only one warning may come of them all.
  for (int i = 0; i < 3; ++i) player->PlayOneShot(clip);
  player->SetClip(clip);
  player->SetLoop(true);
  player->SetVolume(0.5f);
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->oneShotsSounding(), 0);
  player->Stop();
  EXPECT_EQ(player->volume(), 0.5f) << "settings are kept";
  EXPECT_TRUE(player->loop());
  EXPECT_EQ(AudioPlayer::TakePlayedOneShots().size(), 3u) << "one-shots are still recorded";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("sound is off"), std::string::npos) << log.lines[0];
}

TEST_F(NoDevice, OutputSwitchedOffOpensNothingAndLogsNothing) {
  LogCapture log;
  // Set before the player exists, so nothing gets a chance to open a device. Unlike a missing
  // device, sound turned off on purpose gives no warning.
  AudioDevice::SetOutputEnabled(false);
  AudioDevice::SetDeviceName("");
  auto* player = GameObject::Create("Audio")->AddComponent<AudioPlayer>();
  player->PlayOneShot(Sine(500, 0.2f, 0.3f, kRate));
  EXPECT_FALSE(AudioDevice::active());
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
