/*
 * Runs the interstitial, rewarded and banner logic frame by frame against a simulated ad SDK whose
 * fill rate and load delay the tests choose. The tests move time forward, request a show through
 * Ads(), then finish or close the ad through Sdk() and look at the pause timer, the reward and the
 * reload. The pause timer is shared: an interstitial or a rewarded ad that shows sets it back to
 * 0. A full-screen ad has to be loaded before it can show, so most tests start with
 * StartAndLoad().
 */
#include "game/services/MaxModule.h"
#include "tests/game/services/ServiceTreeFixture.h"

using sdk::FullScreenAd;
using servicestest::ServiceTreeTest;

namespace {

class AdsTest : public ServiceTreeTest {
 protected:
  // Start-up plus the first loads (one second).
  void StartAndLoad() {
    Frame();
    // A quarter of a second more than a load takes, so the frame that delivers the answer is
    // included.
    RunSeconds(1.25f);
    ASSERT_TRUE(Ads()->IsInterReady());
    ASSERT_TRUE(Ads()->IsRewardReady());
  }
  // Closes the ad on screen and waits for the reload.
  void CloseAndReload() {
    Sdk().Close();
    RunSeconds(1.25f);
  }
  static int Logged(const std::string& name) {
    int n = 0;
    // Counts without emptying the log, so a test can ask for several names in turn.
    for (auto& e : sdk::AnalyticsBackend::Get().logged()) n += e.name == name;
    return n;
  }
};

TEST_F(AdsTest, InterstitialPacingAllowsExactlyTheThreshold) {
  StartAndLoad();
  EXPECT_GE(Ads()->TimeWatchAds, 45.0f) << "seeded so that the first request of a run may show";
  struct Case {
    float timeWatchAds;
    bool shows;
  };
  // The pause is inclusive: 44.9 s is refused and exactly 45 s is allowed.
  for (Case c : {Case{44.9f, false}, Case{45.0f, true}, Case{0.0f, false}, Case{100.0f, true}}) {
    SCOPED_TRACE(c.timeWatchAds);
    // A shown ad leaves this flag set, so it is cleared to let each case prove its own outcome.
    Ads()->IsShowInter = false;
    Ads()->TimeWatchAds = c.timeWatchAds;
    Ads()->ShowInterstitial();
    EXPECT_EQ(Sdk().showing() == FullScreenAd::Interstitial, c.shows);
    EXPECT_EQ(Ads()->IsShowInter, c.shows);
    // A refused request must leave the timer running on; a reset here would push the next
    // interstitial further away with every attempt.
    EXPECT_EQ(Ads()->TimeWatchAds, c.shows ? 0.0f : c.timeWatchAds);
    // The next case needs an empty screen and a loaded ad, otherwise it would be refused for a
    // reason other than the timer.
    if (c.shows) CloseAndReload();
  }
}

TEST_F(AdsTest, ARewardedAdRestartsThePauseBeforeTheNextInterstitial) {
  StartAndLoad();
  Ads()->ShowRewarded([] {});
  EXPECT_EQ(Ads()->TimeWatchAds, 0.0f);
  EXPECT_TRUE(Ads()->IsShowInter);
  Sdk().Finish();
  // The timer went to 0 when the rewarded ad was shown. After 10 s it is still short of 45, and
  // the further 35 s below bring it there.
  RunSeconds(10);
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().showing(), FullScreenAd::None) << "10 s after a rewarded ad";
  RunSeconds(35);
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().showing(), FullScreenAd::Interstitial) << "45 s after it";
}

TEST_F(AdsTest, TheTimerIsSeededOnceFromThePauseAtStart) {
  StartAndLoad();
  // Raised after start-up, when the timer has already been seeded near 45. If the seed followed
  // the setting, the request below would show.
  Data().GameConfig.TimeCanWatchAds = 60;
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().showing(), FullScreenAd::None);
  // Waits just the remainder, so the second request comes as the timer reaches the new pause.
  RunSeconds(60 - Ads()->TimeWatchAds);
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().showing(), FullScreenAd::Interstitial);
}

TEST_F(AdsTest, NoAdsStopsInterstitialsOnly) {
  Frame();
  Data().NoAds = true;
  int loads = Sdk().loadRequests();
  // After a single frame no interstitial has loaded yet, and such a request would normally ask for
  // another load. With NoAds set it must not do even that.
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().loadRequests(), loads) << "neither shows nor loads";
  RunSeconds(1.25f);
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().showing(), FullScreenAd::None);
  GameController::AdsController->SetBannerShow(true);
  EXPECT_TRUE(Sdk().bannerVisible());
  int rewards = 0;
  Ads()->ShowRewarded([&] { rewards++; });
  EXPECT_EQ(Sdk().showing(), FullScreenAd::Rewarded);
}

TEST_F(AdsTest, ARequestWithoutAReadyInterstitialAsksForALoadAndKeepsTheTimer) {
  auto config = servicestest::TestConfig();
  // With a fill rate of 0 the loads fail, so no interstitial becomes ready.
  config.ads.fillRate = 0;
  Restart(config);
  Frame();
  // By now the first load has failed and its retry is still about 2 s away, so the one extra
  // request counted below comes from the call itself.
  RunSeconds(1.25f);
  int loads = Sdk().loadRequests();
  float timer = Ads()->TimeWatchAds;
  Ads()->ShowInterstitial();
  EXPECT_EQ(Sdk().loadRequests(), loads + 1);
  EXPECT_EQ(Ads()->TimeWatchAds, timer);
  EXPECT_FALSE(Ads()->IsShowInter);
}

TEST_F(AdsTest, FailedLoadsBackOffTwoToSixtyFourSecondsAndASuccessRestartsTheSequence) {
  auto config = servicestest::TestConfig();
  config.ads.fillRate = 0;
  config.ads.loadDelaySeconds = 0;
  Restart(config);
  // A quarter is exact in binary, so the sums of frame times carry no rounding error and the
  // intervals can be compared for equality.
  const float dt = 0.25f;
  std::vector<double> failures;
  Frame(dt);
  Sdk().Interstitial.OnAdLoadFailedEvent +=
      [&](std::string, sdk::AdErrorInfo) { failures.push_back(engine::Time::timeAsDouble()); };
  auto intervals = [&] {
    // A retry's load fails on the frame after it starts: one frame beyond the wait itself.
    std::vector<double> out;
    for (std::size_t i = 1; i < failures.size(); ++i) out.push_back(failures[i] - failures[i - 1] - dt);
    return out;
  };
  while (failures.size() < 8) Frame(dt);
  // Eight failures give seven intervals. The wait doubles from 2 s and stays at 64 s once it gets
  // there.
  EXPECT_EQ(intervals(), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));

  Sdk().SetFillRate(1);
  // The pending retry may be up to 64 s away; the two extra frames let its load start and be
  // answered.
  RunSeconds(64.5f, dt);
  ASSERT_TRUE(Ads()->IsInterReady()) << "the pending retry filled";
  // Set back to 0 before the ad is closed, so that the reload made by the close is the first
  // failure of the new sequence.
  Sdk().SetFillRate(0);
  failures.clear();
  Ads()->ShowInterstitial();
  Frame(dt);
  Sdk().Close();  // the close reloads at once, and that load fails
  while (failures.size() < 2) Frame(dt);
  EXPECT_EQ(intervals(), (std::vector<double>{2})) << "the success restarted the sequence";
}

TEST_F(AdsTest, TheRewardActionRunsOnceOneFrameAfterTheRewardEvent) {
  StartAndLoad();
  int rewards = 0;
  Ads()->ShowRewarded([&] { rewards++; });
  EXPECT_EQ(Logged("watch_ads_reward"), 1) << "logged when the show is requested";
  Frame();
  EXPECT_TRUE(engine::Application::isPaused()) << "a full-screen ad pauses the application";
  // Finishing the ad raises the reward event, but the action is held until the next frame, by
  // which time the application is running again.
  Sdk().Finish();
  EXPECT_FALSE(engine::Application::isPaused());
  EXPECT_EQ(rewards, 0) << "not in the frame of the reward event";
  Frame();
  EXPECT_EQ(rewards, 1);
  // Long enough for the close and the reload, neither of which may run the action again.
  RunSeconds(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Ads()->IsRewardReady()) << "reloaded after the close";
}

TEST_F(AdsTest, AClosedEarlyRewardedAdPaysNothing) {
  StartAndLoad();
  int rewards = 0;
  Ads()->ShowRewarded([&] { rewards++; });
  RunSeconds(2);
  // Closed without Finish(), so the reward event is not raised and the stored action must not run
  // on the close.
  Sdk().Close();
  RunSeconds(2);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, NoReadyRewardedAdChangesNothingAndLogsNothing) {
  // One frame is too short for the first load, so the rewarded ad is not ready when it is
  // requested.
  Frame();
  sdk::AnalyticsBackend::Get().Clear();
  float timer = Ads()->TimeWatchAds;
  int rewards = 0;
  Ads()->ShowRewarded([&] { rewards++; });
  EXPECT_FALSE(Ads()->IsShowInter);
  EXPECT_EQ(Ads()->TimeWatchAds, timer);
  EXPECT_EQ(Sdk().showing(), FullScreenAd::None);
  EXPECT_TRUE(sdk::AnalyticsBackend::Get().logged().empty());
  // The load completes during this wait; the refused request must not be remembered and shown or
  // paid then.
  RunSeconds(2);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, TheBannerIsCreatedHiddenAtTheBottomCentre) {
  StartAndLoad();
  auto& banner = Sdk().banners().at("00112233aabbccdd");
  EXPECT_FALSE(banner.Visible);
  EXPECT_EQ(banner.Position, sdk::BannerPosition::BottomCenter);
  EXPECT_EQ(banner.ExtraParameters.at("adaptive_banner"), "true");
  EXPECT_EQ(banner.Background, engine::Color(1, 1, 1, 0));
  GameController::AdsController->MaxModule->ShowBanner();
  EXPECT_TRUE(Sdk().bannerVisible());
}

TEST(MaxModuleRetry, DelayIsCappedAtSixtyFourSeconds) {
  // The delay is two to the power of the attempt: 2 for the first, 64 for the sixth. A large
  // attempt number must give the cap and not an enormous power.
  EXPECT_EQ(MaxModule::RetryDelay(1), 2.0f);
  EXPECT_EQ(MaxModule::RetryDelay(6), 64.0f);
  EXPECT_EQ(MaxModule::RetryDelay(100), 64.0f);
}

}  // namespace
