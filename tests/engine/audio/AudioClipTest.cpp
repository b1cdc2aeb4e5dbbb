/*
 * Loads WAV files by resource path from a temporary root and checks what the clip reports, then
 * feeds the loader paths that must fail. The fixture points the process-wide resource root at its
 * own directory, each test writes the files it needs with Write before loading, and TearDown puts
 * the old root back.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "AudioTestSupport.h"
#include "engine/core/Resources.h"

using namespace audiotest;
using engine::AudioClip;
namespace fs = std::filesystem;

// A resource root of its own with a few WAV files under Audios/Effect.
class ClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = engine::Resources::root();
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    _root = fs::temp_directory_path() / ("tindalo_clips_" + std::to_string(::getpid()));
    fs::create_directories(_root / "Audios/Effect");
    engine::Resources::SetRoot(_root.string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(_oldRoot);
    fs::remove_all(_root);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    std::ofstream(_root / relative, std::ios::binary) << bytes;
  }

 private:
  std::string _oldRoot;
  fs::path _root;
};

TEST_F(ClipFiles, LoadsAWavByResourcePathWithItsLength) {
  Write("Audios/Effect/beep.wav", MonoWav(std::vector<std::int16_t>(4000, 1000), 8000));
  AudioClip clip = AudioClip::Load("Audios/Effect/beep");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip.name(), "Audios/Effect/beep");
  // 4000 samples at 8000 per second last half a second.
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
  EXPECT_EQ(clip.frequency(), 8000);
  EXPECT_EQ(clip.channels(), 1);
  EXPECT_EQ(clip.samples(), 4000u);
  AudioClip copy = clip;
  EXPECT_TRUE(copy == clip) << "copies share one clip";
}

TEST_F(ClipFiles, MissingCorruptOrUnsafePathsGiveAnEmptyClipAndOneWarningEach) {
  // Four samples make a 52-byte file whose data chunk header starts at byte 36, so a cut at 40
  // falls inside that header.
  Write("Audios/Effect/broken.wav", MonoWav({1, 2, 3, 4}).substr(0, 40));
  // This file really exists inside the root, so the refusal of the path with ".." comes from its
  // form and not from a missing file.
  Write("secret.wav", MonoWav({1, 2}));
  struct Case {
    const char* path;
    const char* message;
  };
  for (const Case& c : {Case{"Audios/Effect/absent", "not found"}, Case{"Audios/Effect/broken", "truncated"},
                        Case{"Audios/../secret", "refused"}, Case{"/etc/passwd", "refused"}}) {
    LogCapture log;
    // Loading three times shows that a failed path is reported once and not on each try.
    for (int i = 0; i < 3; ++i) {
      AudioClip clip = AudioClip::Load(c.path);
      EXPECT_FALSE(clip) << c.path;
      EXPECT_EQ(clip.length(), 0.0f);
    }
    ASSERT_EQ(log.lines.size(), 1u) << c.path;
    EXPECT_NE(log.lines[0].find(c.path), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.message), std::string::npos) << log.lines[0];
  }
}
