// The background music on the running game: it plays only while both the sound and the music
// switches are on, fades out when either goes off (also mid-loop) and comes back with them, and
// the settings dialog's music switch lives in the saved record, whose text keeps its shape.
#include <regex>

#include "tests/e2e/MenuFixture.h"

namespace e2e {
namespace {

class MusicTest : public MenuTest {
 protected:
  Json Music() { return State()["audio"]["music"]; }
  bool Playing() { return Music().value("playing", false); }
  void OpenSettings() {
    OpenOptions();
    Do("tap DialogOption/ButtonSetting");
    Step(20);
  }
  // The record's text with every value taken out: its shape.
  static std::string Shape(const std::string& text) { return std::regex_replace(text, std::regex(">[^<]*<"), "><"); }
  std::string Stored() {
    Do("pause");
    Do("resume");
    return Do("store")["text"];
  }
};

TEST_F(MusicTest, PlaysOnlyWithSoundAndMusicOnAndFadesOutWhenEitherGoesOff) {
  ASSERT_TRUE(Music().is_object());
  EXPECT_TRUE(Playing()) << "a new record has both switches on";
  EXPECT_FLOAT_EQ(Music().value("volume", 0.0f), 1.0f);
  OpenSettings();
  ASSERT_TRUE(Shown(Setting()));

  Do("tap DialogSetting/ButtonSound");  // the loop is sounding: it fades, then stops
  Wait(0.25f);
  const float halfway = Music().value("volume", 0.0f);
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  EXPECT_TRUE(Playing()) << "still fading";
  Wait(0.5f);
  EXPECT_FALSE(Playing()) << "sound off silences the music";

  Do("tap DialogSetting/ButtonSound");
  Step(2);
  EXPECT_TRUE(Playing()) << "sound on again brings the music back";
  EXPECT_FLOAT_EQ(Music().value("volume", 0.0f), 1.0f);

  Do("tap DialogSetting/ButtonMusic");
  EXPECT_EQ(Do("tree DialogSetting/TextOnOffMusic")["nodes"][0].value("text", ""), "OFF");
  Wait(0.7f);
  EXPECT_FALSE(Playing()) << "music off silences it";
  Do("tap DialogSetting/ButtonSound");  // sound off, music off
  Do("tap DialogSetting/ButtonMusic");  // music on again, sound still off
  Wait(0.7f);
  EXPECT_FALSE(Playing()) << "the music switch alone does not play it while sound is off";
  Do("tap DialogSetting/ButtonSound");
  Step(2);
  EXPECT_TRUE(Playing());
}

TEST_F(MusicTest, TheSwitchSurvivesARestartAndTheRecordKeepsItsShape) {
  const std::string before = Stored();
  EXPECT_NE(before.find("<IsMusic>true</IsMusic>"), std::string::npos) << before;
  OpenSettings();
  EXPECT_EQ(Do("tree DialogSetting/TextOnOffMusic")["nodes"][0].value("text", ""), "ON");
  Do("tap DialogSetting/ButtonMusic");
  EXPECT_FALSE(Data().IsMusic);
  const std::string after = Stored();
  EXPECT_NE(after.find("<IsMusic>false</IsMusic>"), std::string::npos) << after;
  EXPECT_EQ(Shape(after), Shape(before)) << "only the value changed";

  Start();
  StartToBoard();
  EXPECT_FALSE(Data().IsMusic);
  EXPECT_FALSE(Playing());
  OpenSettings();
  EXPECT_EQ(Do("tree DialogSetting/TextOnOffMusic")["nodes"][0].value("text", ""), "OFF");
  EXPECT_EQ(Do("tree DialogSetting/ButtonMusic")["nodes"][0].value("active", false), true);
}

}  // namespace
}  // namespace e2e
