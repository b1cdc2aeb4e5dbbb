/*
 * Checks what the driver's `state` and `store` commands report about a running game. The fixture
 * boots the game on an in-memory settings store with a fixed seed and sound off, then registers
 * the game's commands on a driver. Each test sends command lines through `Execute` and reads the
 * replies as JSON, while it changes the live record or plays effects directly in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/boot/Boot.h"
#include "game/driver/GameDriver.h"
#include "game/state/Preference.h"
#include "tests/game/state/RecordText.h"

namespace {

using engine::Json;

class RecordDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boot({.store = std::make_unique<engine::MemorySettingsStore>(), .seed = 1, .sound = false, .firstScene = ""});
    RegisterGameDriver(driver);
  }
  void TearDown() override { Shutdown(); }
  Json Run(const std::string& line) { return Json::parse(driver.Execute(line)); }

  engine::Driver driver{engine::Driver::Options{}};
};

TEST_F(RecordDriverTest, StateShowsTheLiveRecordOnceItExists) {
  // This has to come before the first `Preference::Instance()` call in the test: up to then there
  // is no record, so both replies carry null.
  EXPECT_TRUE(Run("state")["state"]["data"].is_null()) << "asking does not load the record";
  EXPECT_TRUE(Run("store")["text"].is_null());
  Preference::Instance()->DataGame.Coin = 15;
  Preference::Instance()->DataGame.TubeStatus = {true, false};
  Json data = Run("state")["state"]["data"];
  // The keys are collected in the order the reply lists them, so the comparison fixes the order of
  // the fields as well as their presence.
  std::vector<std::string> keys;
  for (auto& [key, value] : data.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"IsMusic", "IsSound", "IsVibrate", "NoAds", "CurrentLevel", "NumUndo",
                                            "TubeStatus", "ThemeStatus", "DefaultTube", "DefaultTheme", "Coin",
                                            "GameConfig", "WinCount"}));
  EXPECT_EQ(data["Coin"], 15);
  EXPECT_EQ(data["TubeStatus"], Json::parse("[true,false]"));
  EXPECT_EQ(data["GameConfig"], Json::parse(R"({"TimeCanWatchAds":45.0,"ShowAdResumeGame":true,"ArdelLevel":true})"));
  // The stored text still has zero coins and twenty flags per list, although the live record now
  // holds 15 coins and two tube flags.
  EXPECT_EQ(Run("store")["text"], NewRecordText()) << "the live change is not saved yet";
}

}  // namespace

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/services/Haptics.h"

namespace {

TEST_F(RecordDriverTest, StateReportsEachOneShotOnceAndCountsVibrations) {
  engine::AudioDevice::SetOutputEnabled(false);
  engine::Resources::SetRoot(TINDALO_ASSET_DIR);
  // The vibration count is shared by the whole process, so it is emptied before the test expects
  // exactly 1.
  engine::Haptics::Clear();
  auto* player = engine::GameObject::Create("Audio")->AddComponent<engine::AudioPlayer>();
  player->PlayOneShot(engine::AudioClip::Load("Audios/Effect/ting"));
  engine::Haptics::Impact(engine::HapticImpact::Medium);
  Json audio = Run("state")["state"]["audio"];
  EXPECT_EQ(audio["played"], Json::parse(R"(["Audios/Effect/ting"])"));
  EXPECT_EQ(audio["vibrations"], 1);
  EXPECT_EQ(Run("state")["state"]["audio"]["played"], Json::array()) << "since the previous state only";
}

}  // namespace
