// The one boot: every module joins in its written order whatever the run touches first, and a
// reset (shutdown plus boot) leaves nothing of the run behind.
#include "game/boot/Boot.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/platform/services/Haptics.h"
#include "engine/platform/services/OpenLink.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/ProgressStore.h"
#include "game/state/Preference.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/review/ReviewFlow.h"
#include "sdk/social/SocialNetwork.h"

namespace {

const std::vector<std::string> kOrder = {"tween",    "ui",       "audio",           "main-thread",    "ads",
                                         "ad-cards", "overlays", "consent-overlay", "review-overlay", "remote-config"};

class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boot({.store = std::make_unique<engine::MemorySettingsStore>(), .seed = 1, .sound = false, .firstScene = ""});
  }
  void TearDown() override { Shutdown(); }
};

TEST_F(BootTest, EveryModuleJoinsInTheWrittenOrderAndAResetKeepsIt) {
  EXPECT_EQ(engine::Engine::InstalledModules(), kOrder);
  // Touching services in another order changes nothing: nothing joins on first use.
  sdk::ReviewFlow::launched();
  sdk::SocialNetwork::Get();
  sdk::AdMediation::Get();
  engine::Engine::Reset();
  EXPECT_EQ(engine::Engine::InstalledModules(), kOrder);
  Shutdown();
  EXPECT_TRUE(engine::Engine::InstalledModules().empty());
}

TEST_F(BootTest, AResetForgetsLinksVibrationsServicesAndTheLiveRecord) {
  Preference::Instance()->DataGame.Coin = 777;  // live, never saved
  engine::OpenLink::Open("https://store.example/a");
  engine::Haptics::Impact(engine::HapticImpact::Heavy);
  sdk::ReviewFlow().RequestReviewFlow();
  sdk::AdMediation::Get().SetFillRate(0.25f);
  engine::Engine::Reset();
  EXPECT_FALSE(Preference::HasInstance());
  EXPECT_NE(Preference::Instance()->DataGame.Coin, 777);
  EXPECT_TRUE(engine::OpenLink::opened().empty());
  EXPECT_EQ(engine::Haptics::count(), 0u);
  EXPECT_EQ(sdk::ReviewFlow::requested(), 0);
  EXPECT_EQ(sdk::AdMediation::Get().fillRate(), sdk::ServicesConfig::Current().ads.fillRate);
}

TEST_F(BootTest, TheDescriptionsDateIsTodayForTheRun) {
  const CalendarDate date = *CalendarDate::Parse("2027-02-28");
  Boot({.seed = 1, .today = date, .sound = false, .firstScene = ""});
  EXPECT_EQ(CalendarDate::Today(), date);
  CalendarDate::FixToday(std::nullopt);
}

TEST_F(BootTest, AShutdownEndsEveryStateObjectAndTheNextBootMakesFreshOnes) {
  Preference::Instance();
  ProgressStore::Instance();
  sdk::AnalyticsBackend::Get().LogEvent("level_start");
  sdk::SocialNetwork::Get().Init();
  ASSERT_FALSE(sdk::AnalyticsBackend::Get().logged().empty());
  Shutdown();
  EXPECT_EQ(engine::Context::size(), 0u);
  EXPECT_FALSE(Preference::HasInstance());
  EXPECT_FALSE(ProgressStore::HasInstance());
  EXPECT_EQ(engine::Context::Find<sdk::AnalyticsBackend>(), nullptr);
  EXPECT_EQ(engine::Context::Find<sdk::SocialNetwork>(), nullptr);
  Boot({.seed = 2, .sound = false, .firstScene = ""});  // the same store: a restart
  EXPECT_TRUE(sdk::AnalyticsBackend::Get().logged().empty());
  EXPECT_EQ(sdk::SocialNetwork::Get().initRequests(), 0);
}

}  // namespace
