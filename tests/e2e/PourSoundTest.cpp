// The pour's sound follows the liquid: it starts within a frame of the stream leaving the lip,
// its pitch rises as the empty target fills, and it ends with the stream.
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

using PourSoundTest = GameTest;

TEST_F(PourSoundTest, StartsWithTheStreamRisesAsTheTargetFillsAndEndsWithIt) {
  StartToBoard();
  Board({{2, 1, 1, 1}, {-1, -1, -1, -1}, {2, 2, 2, -1}}, 2);
  Do("bottle 0");
  Do("bottle 1");
  int frame = 0, streamFrom = -1, streamTo = -1, soundFrom = -1, soundTo = -1;
  std::vector<double> pitches;
  while (Play()->HasRunningPours() && frame < 400) {
    Step();
    ++frame;
    const Json s = State();
    const bool stream = !s["bottles"][0]["liquid"]["stream"].is_null();
    const bool sound = s["audio"]["pour"]["playing"];
    if (stream && streamFrom < 0) streamFrom = frame;
    if (stream) streamTo = frame;
    if (sound && soundFrom < 0) soundFrom = frame;
    if (sound) soundTo = frame, pitches.push_back(s["audio"]["pour"]["pitch"]);
  }
  ASSERT_GE(streamFrom, 0) << "no stream";
  ASSERT_GE(soundFrom, 0) << "no pour sound";
  EXPECT_LE(std::abs(soundFrom - streamFrom), 1) << "stream from frame " << streamFrom << ", sound " << soundFrom;
  EXPECT_LE(std::abs(soundTo - streamTo), 1) << "stream to frame " << streamTo << ", sound " << soundTo;
  for (std::size_t i = 1; i < pitches.size(); ++i) EXPECT_GE(pitches[i], pitches[i - 1] - 1e-6) << "frame " << i;
  EXPECT_NEAR(pitches.front(), 1.0, 0.05) << "an empty glass sounds low";
  EXPECT_GT(pitches.back(), 1.35) << "three units in sound higher";
}

}  // namespace
}  // namespace e2e
