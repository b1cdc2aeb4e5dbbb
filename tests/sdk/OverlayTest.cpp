// The stand-ins' screens, driven as a finger would through the UI event system.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/modules/Modules.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/uidriver/UiDriver.h"
#include "sdk/ads/AdCards.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/modules/Services.h"
#include "sdk/review/ReviewFlow.h"
#include "sdk/social/SocialNetwork.h"

namespace {

// Sixteen lowercase hex digits, the form that ServicesConfig::IsAdUnitId accepts.
const std::string kUnit = "0123456789abcdef";

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallModules();
    sdk::InstallServices();
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
    // The default config makes an ad load take one second and always fill, which the waits below
    // rely on.
    sdk::ServicesConfig::Install({});
    engine::Engine::Reset();
    engine::Screen::Reset();
    engine::ui::RegisterDriverCommands(driver);
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Debug::SetSink({});
  }
  // A command is one line of text and its answer is JSON, so a test can look into the node tree
  // without touching UI types.
  nlohmann::json Run(const std::string& line) { return nlohmann::json::parse(driver.Execute(line)); }
  bool Exists(const std::string& path) { return Run("tree " + path)["ok"] == true; }
  // Loads an ad and puts its card on screen. The wait of 1.1 seconds outlasts the default load
  // time of one second, and the two steps after the show call give the card frames to appear.
  void ShowLoaded(sdk::FullScreenAd kind) {
    auto& ads = sdk::AdMediation::Get();
    if (kind == sdk::FullScreenAd::Rewarded)
      ads.LoadRewardedAd(kUnit);
    else
      ads.LoadInterstitial(kUnit);
    Run("wait 1.1");
    if (kind == sdk::FullScreenAd::Rewarded)
      ads.ShowRewardedAd(kUnit);
    else
      ads.ShowInterstitial(kUnit);
    Run("step 2");
  }

  engine::Driver driver{engine::Driver::Options{}};
};

TEST_F(OverlayTest, InterstitialCardOffersItsCloseButtonAfterThreeSeconds) {
  ShowLoaded(sdk::FullScreenAd::Interstitial);
  ASSERT_TRUE(Exists("AdCard/AdInterstitial"));
  // The button is already in the tree but inactive, so its presence alone does not mean it can be
  // tapped.
  EXPECT_EQ(Run("tree AdInterstitial/ButtonCloseAd")["nodes"][0]["active"], false);
  Run("wait 3");
  EXPECT_EQ(Run("tap ButtonCloseAd")["hit"], "AdCard/AdInterstitial/ButtonCloseAd");
  Run("step 2");
  EXPECT_EQ(sdk::AdMediation::Get().showing(), sdk::FullScreenAd::None);
  EXPECT_FALSE(Exists("AdCard"));
}

TEST_F(OverlayTest, RewardedCardCountsDownAndItsSkipButtonPaysNothing) {
  int rewards = 0;
  sdk::AdMediation::Get().Rewarded.OnAdReceivedRewardEvent +=
      [&](std::string, sdk::AdReward, sdk::AdInfo) { rewards++; };
  ShowLoaded(sdk::FullScreenAd::Rewarded);
  auto countdown = Run("tree AdRewarded/AdCountdown")["nodes"][0]["text"];
  EXPECT_EQ(countdown, "Reward in 5 s");
  // Two of the five seconds have passed, so closing now is a skip: the card goes away and the
  // reward event must not fire.
  Run("wait 2");
  Run("tap ButtonCloseAd");
  Run("step 1");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(sdk::AdMediation::Get().showing(), sdk::FullScreenAd::None);
}

TEST_F(OverlayTest, BannerIsAStripAtTheBottom) {
  auto& ads = sdk::AdMediation::Get();
  ads.CreateBanner(kUnit, sdk::BannerPosition::BottomCenter);
  ads.ShowBanner(kUnit);
  Run("step 2");
  auto rect = Run("tree AdBannerCanvas/AdBanner")["nodes"][0]["rect"];
  // The strip starts at 0, 0 and is 150 high across a width of 1080, so y is counted from the
  // bottom edge.
  EXPECT_EQ(rect, nlohmann::json::parse("[0, 0, 1080, 150]"));
  ads.HideBanner(kUnit);
  Run("step 2");
  EXPECT_FALSE(Exists("AdBanner"));
}

TEST_F(OverlayTest, ConsentAndReviewScreensAnswerTheirFlows) {
  auto& social = sdk::SocialNetwork::Get();
  social.Init();
  // Init completes on a later frame, so one has to run before the login.
  Run("step 1");
  social.LogInWithReadPermissions({}, [](const sdk::LoginResult&) {});
  Run("step 1");
  Run("tap ButtonAccept");
  EXPECT_TRUE(social.IsLoggedIn());

  sdk::ReviewFlow flow;
  auto launch = flow.LaunchReviewFlow({});
  Run("step 1");
  ASSERT_TRUE(Exists("ReviewOverlay/ButtonStar5"));
  // The tap completes the launch at once, without another frame, but the overlay leaves the tree
  // only after the next step.
  Run("tap ButtonStar4");
  EXPECT_TRUE(launch->isDone());
  EXPECT_EQ(sdk::ReviewFlow::lastStars(), 4);
  Run("step 1");
  EXPECT_FALSE(Exists("ReviewOverlay"));
}

}  // namespace
