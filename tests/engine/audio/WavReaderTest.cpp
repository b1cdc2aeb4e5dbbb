/*
 * Feeds WAV files built in memory to WavReader::Read, which returns either a sound or an error
 * text. The first tests check sample conversion and chunk order on valid input; the last walks a
 * table of files, each broken in one way, and checks that no sound comes back and that the message
 * names the fault. No file or audio device is involved.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"

using namespace audiotest;
using engine::WavReader;

TEST(WavReader, Reads16BitMonoSamplesAsTheyAre) {
  // The values include both ends of the 16-bit range, so any scaling or sign mistake shows.
  auto result = WavReader::Read(MonoWav({0, 1, -1, 32767, -32768}, 22050));
  ASSERT_TRUE(result.sound) << result.error;
  EXPECT_EQ(result.sound->sampleRate, 22050);
  EXPECT_EQ(result.sound->channels, 1);
  EXPECT_EQ(result.sound->samples, (std::vector<std::int16_t>{0, 1, -1, 32767, -32768}));
  EXPECT_FLOAT_EQ(result.sound->lengthSeconds(), 5.0f / 22050.0f);
}

TEST(WavReader, Widens8BitStereoAndSkipsOtherChunks) {
  WavFields f;
  f.channels = 2;
  f.bits = 8;
  // An odd-sized chunk (padded) before fmt and one after data must not disturb reading.
  std::string wav = Riff(Chunk("LIST", "abc") + FmtChunk(f) + Chunk("data", std::string("\x80\xff\x00\x80", 4)) +
                         Chunk("cue ", "1234"));
  auto result = WavReader::Read(wav);
  ASSERT_TRUE(result.sound) << result.error;
  EXPECT_EQ(result.sound->channels, 2);
  EXPECT_EQ(result.sound->frames(), 2u);
  // 8-bit samples are unsigned around 128 and widen as (value - 128) x 256: 0xff becomes 127 x 256
  // = 32512, 0x00 becomes -32768 and 0x80 becomes 0. Four bytes in two channels make two frames.
  EXPECT_EQ(result.sound->samples, (std::vector<std::int16_t>{0, 32512, -32768, 0}));
}

TEST(WavReader, AcceptsFmtAfterDataAndAnEmptyDataChunk) {
  // With data first, the reader cannot know the sample format when it meets the samples, so it has
  // to find both chunks before converting.
  auto late = WavReader::Read(Riff(Chunk("data", Samples16({7, 8})) + FmtChunk({})));
  ASSERT_TRUE(late.sound) << late.error;
  EXPECT_EQ(late.sound->samples, (std::vector<std::int16_t>{7, 8}));

  auto empty = WavReader::Read(Riff(FmtChunk({}) + Chunk("data", "")));
  ASSERT_TRUE(empty.sound) << empty.error;
  // A data chunk of zero bytes is a valid, silent sound and not an error.
  EXPECT_EQ(empty.sound->frames(), 0u);
  EXPECT_EQ(empty.sound->lengthSeconds(), 0.0f);
}

struct BadWav {
  const char* what;
  std::string bytes;
  const char* error;  // a piece of the expected message
};

// Returns the default valid fields with one change applied, so a table entry states only what is
// wrong. It takes a plain function pointer, so the lambdas passed to it cannot capture anything.
WavFields With(void (*change)(WavFields&)) {
  WavFields f;
  change(f);
  return f;
}

TEST(WavReader, RefusesTruncatedAndCorruptFiles) {
  const std::string good = MonoWav({100, 200, 300, 400});
  const std::string data = Chunk("data", Samples16({1, 2}));
  // A PCM fmt chunk needs 16 bytes; this one is whole as a chunk but two bytes short.
  std::string shortFmt = Riff(Chunk("fmt ", std::string(14, '\0')) + data);
  // Three bytes hold one 16-bit frame and half of another. The chunk's own size is right, so this
  // is not a truncation.
  std::string oddData = Riff(FmtChunk({}) + Chunk("data", "abc"));

  // The cuts follow the layout of the 52-byte good file: RIFF header up to 12, fmt chunk up to 36,
  // data header up to 44, then 8 bytes of samples. Cutting at 44 leaves a header that promises
  // samples which are not there.
  const std::vector<BadWav> cases = {
      {"empty", "", "too short"},
      {"cut inside the header", good.substr(0, 10), "too short"},
      {"not RIFF", "RIFX" + good.substr(4), "not a RIFF/WAVE"},
      {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12), "not a RIFF/WAVE"},
      {"cut inside fmt", good.substr(0, 24), "truncated"},
      {"cut inside data", good.substr(0, good.size() - 2), "truncated"},
      {"cut inside the data header", good.substr(0, 40), "truncated"},
      {"cut after the data header", good.substr(0, 44), "truncated"},
      {"no fmt", Riff(data), "no fmt chunk"},
      {"no data", Riff(FmtChunk({})), "no data chunk"},
      {"fmt too short", shortFmt, "fmt chunk too short"},
      {"compressed", Riff(FmtChunk(With([](WavFields& f) { f.tag = 2; })) + data), "format tag 2"},
      {"float samples",
       Riff(FmtChunk(With([](WavFields& f) {
              f.tag = 3;
              // 32 bits is the usual width for float samples, so the format tag is what has to be
              // refused.
              f.bits = 32;
            })) +
            data),
       "format tag 3"},
      {"no channels",
       Riff(FmtChunk(With([](WavFields& f) {
              f.channels = 0;
              // Derived from zero channels the block size would be 0; a plausible 2 leaves the
              // channel count as the only fault.
              f.blockAlign = 2;
            })) +
            data),
       "channel count 0"},
      {"six channels", Riff(FmtChunk(With([](WavFields& f) { f.channels = 6; })) + data), "channel count 6"},
      {"24-bit", Riff(FmtChunk(With([](WavFields& f) { f.bits = 24; })) + data), "24 bits"},
      {"zero rate", Riff(FmtChunk(With([](WavFields& f) { f.sampleRate = 0; })) + data), "sample rate 0"},
      {"absurd rate", Riff(FmtChunk(With([](WavFields& f) { f.sampleRate = 4000000000u; })) + data), "sample rate"},
      {"wrong block size", Riff(FmtChunk(With([](WavFields& f) { f.blockAlign = 4; })) + data), "block size 4"},
      {"data ends mid-frame", oddData, "inside a sample frame"},
  };
  for (const BadWav& c : cases) {
    auto result = WavReader::Read(c.bytes);
    EXPECT_FALSE(result.sound) << c.what;
    // Matching a piece of the message proves the file was refused for the intended reason and not
    // by some other check.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": got \"" << result.error << "\"";
  }
}
