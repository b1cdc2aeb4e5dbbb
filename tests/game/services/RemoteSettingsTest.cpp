/*
 * Feeds text values to the remote config service, runs frames until the fetch has answered and
 * checks what reached the game's record. The two keys are applied in order, time_watchads before
 * ads_resume, and the first value that cannot be used ends the update, so a bad first value also
 * holds back the second. Values must be set in the callback of Restart, which runs after the
 * services are fresh and before the service tree that fetches them is built. Applied values live
 * in the stored record and so outlast the run.
 */
#include "game/services/FireBaseRemoteController.h"
#include "tests/game/services/ServiceTreeFixture.h"

using servicestest::ServiceTreeTest;

namespace {

class RemoteSettingsTest : public ServiceTreeTest {
 protected:
  // A run whose remote service holds `pause` and `resume` (absent when null).
  void RunWithRemote(const char* pause, const char* resume) {
    // A missing record makes TimeCanWatchAds start at its default of 45, so 45 afterwards means
    // nothing was applied. ShowAdResumeGame starts as true in a new record and is lowered here, so
    // that a true seen later can only have come from the remote value.
    Restart(servicestest::TestConfig(), [&] {
      engine::SettingsStore::Instance().DeleteKey(Preference::RECORD_KEY);  // a first start each time
      auto& remote = sdk::RemoteConfigService::Get();
      if (pause) remote.SetValue("time_watchads", pause);
      if (resume) remote.SetValue("ads_resume", resume);
      Data().GameConfig.ShowAdResumeGame = false;
    });
    RunUntilFetched();
  }
};

TEST_F(RemoteSettingsTest, RemoteValuesConvertOrStopTheUpdateAtTheirKey) {
  struct Case {
    const char* pause;
    const char* resume;
    float timeCanWatchAds;
    bool showAdResumeGame;
  };
  // With "30" and "maybe" the time is applied and the flag stays false. With "30.5" and "Yes" the
  // time is refused, so 45 stays and the valid "Yes" is never applied. Both ends of 0 to 86400 are
  // accepted, one step beyond either is refused, and spaces around a number are ignored.
  const Case cases[] = {
      {"30", "Yes", 30, true},    {"30", "OFF", 30, false},    {"30", "maybe", 30, false},
      {"30.5", "Yes", 45, false}, {nullptr, "Yes", 45, false}, {"30", nullptr, 30, false},
      {" 60 ", "1", 60, true},    {"0", "1", 0, true},         {"86400", "1", 86400, true},
      {"-1", "Yes", 45, false},   {"86401", "Yes", 45, false}, {"-9223372036854775808", "Yes", 45, false},
  };
  for (const Case& c : cases) {
    // A std::string cannot be built from a null pointer, so an absent value is given a printable
    // name.
    SCOPED_TRACE(std::string(c.pause ? c.pause : "(none)") + " / " + (c.resume ? c.resume : "(none)"));
    RunWithRemote(c.pause, c.resume);
    EXPECT_EQ(Data().GameConfig.TimeCanWatchAds, c.timeCanWatchAds);
    EXPECT_EQ(Data().GameConfig.ShowAdResumeGame, c.showAdResumeGame);
    EXPECT_TRUE(GameController::FireBaseRemoteController->isFirebaseInitialized);
  }
}

TEST_F(RemoteSettingsTest, EveryRefusedValueLeavesOneWarningWhileInfoLinesAreOff) {
  struct Case {
    const char* pause;
    const char* resume;
    const char* mentions;
  };
  // The first value is the lowest 64-bit integer, and the warning has to quote it digit for digit.
  const Case cases[] = {{"-9223372036854775808", "Yes", "time_watchads -9223372036854775808 is outside 0 to 86400"},
                        {"30.5", "Yes", "time_watchads"},
                        {"30", "maybe", "ads_resume"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pause);
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // The sink refers to `lines`, which lives for one pass of the loop, so it has to be replaced
    // before the pass ends.
    engine::Debug::SetSink([&](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    // Warnings must get through with logging switched off. TearDown switches it on again for later
    // tests.
    engine::Debug::SetLogEnabled(false);
    RunWithRemote(c.pause, c.resume);
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    int warnings = 0;
    for (auto& [level, text] : lines)
      if (text.find("remote config") != std::string::npos) {
        EXPECT_EQ(level, engine::LogLevel::Warning) << text;
        EXPECT_NE(text.find(c.mentions), std::string::npos) << text;
        ++warnings;
      }
    EXPECT_EQ(warnings, 1);
  }
}

TEST_F(RemoteSettingsTest, AnUnavailableServiceMakesNoFetch) {
  Restart(servicestest::TestConfig(), [] {
    sdk::RemoteConfigService::Get().SetDependencyAnswer(sdk::DependencyStatus::UnavailableUpdateRequired);
    sdk::RemoteConfigService::Get().SetValue("time_watchads", "30");
  });
  // Four frames of a quarter second. RunUntilFetched would not do here: with no fetch ever made it
  // would go through all its 2000 frames.
  RunSeconds(1);
  FireBaseRemoteController* remote = GameController::FireBaseRemoteController;
  EXPECT_FALSE(remote->isFirebaseInitialized);
  EXPECT_EQ(remote->dependencyStatus, sdk::DependencyStatus::UnavailableUpdateRequired);
  EXPECT_EQ(sdk::RemoteConfigService::Get().fetchCount(), 0);
  EXPECT_EQ(Data().GameConfig.TimeCanWatchAds, 45);
}

TEST_F(RemoteSettingsTest, FetchedValuesSurviveAQuitAndGovernTheNextLaunch) {
  RunWithRemote("30", "off");
  ASSERT_EQ(Data().GameConfig.TimeCanWatchAds, 30);
  engine::Engine::Quit();
  Restart(servicestest::TestConfig(), [] {
    // The next launch cannot reach the service: its fetch fails.
    sdk::RemoteConfigService::Get().SetSource("/nonexistent/remote.json");
  });
  // No frame has run since the restart, so 30 can only come from the record the previous run
  // stored.
  EXPECT_EQ(Data().GameConfig.TimeCanWatchAds, 30) << "before that launch's fetch completes";
  EXPECT_FALSE(Data().GameConfig.ShowAdResumeGame);
  RunUntilFetched();
  // RunUntilFetched also returns when its frames run out, so the status is checked to show that
  // the fetch did end, and in failure.
  EXPECT_EQ(sdk::RemoteConfigService::Get().Info().LastFetchStatus, sdk::LastFetchStatus::Failure);
  EXPECT_EQ(Data().GameConfig.TimeCanWatchAds, 30);
}

}  // namespace
