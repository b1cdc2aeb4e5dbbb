#include "sdk/ads/AdMediation.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/modules/Modules.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/modules/Services.h"

using sdk::AdMediation;
using sdk::FullScreenAd;

namespace {

// Loads, shows and banners share this one unit id, since each kind of ad is asked about through
// its own calls.
const std::string kUnit = "0123456789abcdef";

struct PauseRecorder : engine::Behaviour {
  // Keeping the whole sequence, not just the last state, exposes a repeated pause or a missing
  // resume.
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class AdMediationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallModules();
    sdk::InstallServices();
    engine::Engine::Reset();
    sdk::ServicesConfig::Install({});
    engine::Engine::Reset();  // the stand-in rereads its settings
    pauses = engine::GameObject::Create("recorder")->AddComponent<PauseRecorder>();
    auto& ads = AdMediation::Get();
    ads.Interstitial.OnAdLoadedEvent += [this](std::string, sdk::AdInfo) { log.push_back("inter loaded"); };
    ads.Interstitial.OnAdLoadFailedEvent +=
        [this](std::string, sdk::AdErrorInfo e) { log.push_back("inter failed " + std::to_string(e.Code)); };
    ads.Interstitial.OnAdDisplayFailedEvent +=
        [this](std::string, sdk::AdErrorInfo, sdk::AdInfo) { log.push_back("inter display failed"); };
    ads.Interstitial.OnAdHiddenEvent += [this](std::string, sdk::AdInfo) { log.push_back("inter hidden"); };
    ads.Rewarded.OnAdLoadedEvent += [this](std::string, sdk::AdInfo) { log.push_back("rewarded loaded"); };
    ads.Rewarded.OnAdDisplayedEvent += [this](std::string, sdk::AdInfo) { log.push_back("rewarded displayed"); };
    ads.Rewarded.OnAdReceivedRewardEvent +=
        [this](std::string, sdk::AdReward, sdk::AdInfo) { log.push_back("reward"); };
    ads.Rewarded.OnAdHiddenEvent += [this](std::string, sdk::AdInfo) { log.push_back("rewarded hidden"); };
  }
  void TearDown() override { engine::Engine::Reset(); }

  void RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a product such as 8.9999 still gives 9
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine::Engine::Frame(0.1f);
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  PauseRecorder* pauses = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(AdMediationTest, ALoadFinishesAfterItsDelayAndFillsByDefault) {
  auto& ads = AdMediation::Get();
  ads.LoadInterstitial(kUnit);
  RunSeconds(0.9f);
  EXPECT_FALSE(ads.IsInterstitialReady(kUnit));
  // The tenth frame completes the one-second load delay; after nine the unit was not yet ready.
  RunSeconds(0.1f);
  EXPECT_TRUE(ads.IsInterstitialReady(kUnit));
  EXPECT_EQ(TakeLog(), (Log{"inter loaded"}));
  ads.LoadInterstitial(kUnit);
  // Two seconds is twice the load delay, so a second load would have reported by now.
  RunSeconds(2);
  EXPECT_TRUE(TakeLog().empty()) << "a loaded unit ignores further loads";
}

TEST_F(AdMediationTest, WithoutFillALoadFailsWithNoFill) {
  auto& ads = AdMediation::Get();
  ads.SetFillRate(0);
  ads.LoadInterstitial(kUnit);
  RunSeconds(1);
  EXPECT_FALSE(ads.IsInterstitialReady(kUnit));
  EXPECT_EQ(TakeLog(), (Log{"inter failed 204"}));
}

TEST_F(AdMediationTest, RewardedAdPausesTheAppAndPaysOnlyWhenWatchedToTheEnd) {
  auto& ads = AdMediation::Get();
  ads.LoadRewardedAd(kUnit);
  RunSeconds(1);
  TakeLog();
  ads.ShowRewardedAd(kUnit);
  EXPECT_FALSE(ads.IsRewardedAdReady(kUnit)) << "a shown ad is used up";
  // The display event and the pause arrive with the frame after the show call, whereas readiness
  // is lost at the call itself.
  engine::Engine::Frame(0.1f);
  EXPECT_EQ(TakeLog(), (Log{"rewarded displayed"}));
  EXPECT_EQ(pauses->calls, (std::vector<bool>{true}));
  EXPECT_TRUE(engine::Application::isPaused());
  // With the frame above this makes 4.9 s since the show; the next three frames reach 5.2 s, so
  // the countdown ends in between. It runs on engine frames even while the application is paused.
  RunSeconds(4.8f);
  EXPECT_TRUE(TakeLog().empty()) << "no reward before the countdown ends";
  RunSeconds(0.3f);
  EXPECT_EQ(TakeLog(), (Log{"reward"}));
  // The reward was paid when the countdown ended, so closing adds just the hidden event and the
  // resume.
  EXPECT_TRUE(ads.Close());
  EXPECT_EQ(TakeLog(), (Log{"rewarded hidden"}));
  EXPECT_EQ(pauses->calls, (std::vector<bool>{true, false}));
  EXPECT_EQ(ads.showing(), FullScreenAd::None);
}

TEST_F(AdMediationTest, ClosingARewardedAdEarlyPaysNothingAndFinishPaysOnce) {
  auto& ads = AdMediation::Get();
  ads.LoadRewardedAd(kUnit);
  RunSeconds(1);
  ads.ShowRewardedAd(kUnit);
  RunSeconds(2);
  EXPECT_TRUE(ads.Close());
  // The log also holds the load, display and hidden events, so the test counts rewards and does
  // not compare the whole list.
  Log log1 = TakeLog();
  EXPECT_EQ(std::count(log1.begin(), log1.end(), "reward"), 0);

  ads.LoadRewardedAd(kUnit);
  RunSeconds(1);
  TakeLog();
  ads.ShowRewardedAd(kUnit);
  // No frame has run since the show, so Finish must raise the display event itself to keep the
  // order displayed, reward, hidden.
  EXPECT_TRUE(ads.Finish()) << "finishing works even before the ad is on screen";
  EXPECT_EQ(TakeLog(), (Log{"rewarded displayed", "reward", "rewarded hidden"}));
  EXPECT_FALSE(ads.Finish()) << "nothing is showing any more";
}

TEST_F(AdMediationTest, InterstitialCanBeClosedAfterThreeSeconds) {
  auto& ads = AdMediation::Get();
  ads.LoadInterstitial(kUnit);
  RunSeconds(1);
  ads.ShowInterstitial(kUnit);
  // 2.5 s is short of the three-second wait, and the 0.6 s further on takes it to 3.1 s.
  RunSeconds(2.5f);
  EXPECT_EQ(ads.showing(), FullScreenAd::Interstitial);
  EXPECT_FALSE(ads.closeAvailable());
  RunSeconds(0.6f);
  EXPECT_TRUE(ads.closeAvailable());
  EXPECT_TRUE(ads.Finish());
  // Finishing lifts the pause at once, without another frame.
  EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(AdMediationTest, ShowingAnAdThatIsNotReadyFailsToDisplayWithoutPausing) {
  auto& ads = AdMediation::Get();
  // Nothing was loaded, so the show is answered by a failure event, and the application must not
  // stay paused for an ad that never appears.
  ads.ShowInterstitial(kUnit);
  engine::Engine::Frame(0.1f);
  EXPECT_EQ(TakeLog(), (Log{"inter display failed"}));
  EXPECT_TRUE(pauses->calls.empty());
}

TEST_F(AdMediationTest, BannerIsHiddenUntilShown) {
  auto& ads = AdMediation::Get();
  ads.ShowBanner(kUnit);
  EXPECT_FALSE(ads.bannerVisible()) << "a banner that was never created cannot show";
  ads.CreateBanner(kUnit, sdk::BannerPosition::BottomCenter);
  // The earlier show request is not remembered: creating the banner leaves it hidden until it is
  // shown again.
  EXPECT_FALSE(ads.bannerVisible());
  ads.ShowBanner(kUnit);
  EXPECT_TRUE(ads.bannerVisible());
  ads.HideBanner(kUnit);
  EXPECT_FALSE(ads.bannerVisible());
}

}  // namespace
