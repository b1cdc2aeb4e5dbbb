// The one boot: every module joins in its written order whatever the run touches first, and a
// reset (shutdown plus boot) leaves nothing of the run behind.
#include "game/boot/Boot.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/services/Haptics.h"
#include "engine/platform/services/OpenLink.h"
#include "game/app/GameController.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/ProgressStore.h"
#include "game/state/Preference.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/review/ReviewFlow.h"
#include "sdk/social/SocialNetwork.h"

namespace {

// Compared as a whole, so a module that is added, dropped or moved fails the test until this list
// follows.
const std::vector<std::string> kOrder = {"tween",    "ui",       "audio",           "main-thread",    "ads",
                                         "ad-cards", "overlays", "consent-overlay", "review-overlay", "remote-config"};

class BootTest : public ::testing::Test {
 protected:
  // The settings store lives in memory, so a test starts with no saved record and leaves none on
  // disk.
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
  // TearDown shuts down again after this, so a second Shutdown in a row has to be harmless.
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
  // HasInstance is asked first because Instance makes a new record on demand, here one without the
  // 777 coins.
  EXPECT_FALSE(Preference::HasInstance());
  EXPECT_NE(Preference::Instance()->DataGame.Coin, 777);
  EXPECT_TRUE(engine::OpenLink::opened().empty());
  EXPECT_EQ(engine::Haptics::count(), 0u);
  EXPECT_EQ(sdk::ReviewFlow::requested(), 0);
  // Compared with the configuration, which the 0.25 set above had overridden for the run.
  EXPECT_EQ(sdk::AdMediation::Get().fillRate(), sdk::ServicesConfig::Current().ads.fillRate);
}

TEST_F(BootTest, TheDescriptionsDateIsTodayForTheRun) {
  const CalendarDate date = *CalendarDate::Parse("2027-02-28");
  // Boots over the run that SetUp started, with no shutdown called in between.
  Boot({.seed = 1, .today = date, .sound = false, .firstScene = ""});
  EXPECT_EQ(CalendarDate::Today(), date);
  // Drops the fixed date, so it can't stay today for the tests that follow.
  CalendarDate::FixToday(std::nullopt);
}

// Two runs in one process: the second sees its own screen, date and switches, none of the first's.
TEST_F(BootTest, ASecondBootStartsFromItsOwnDescriptionNotTheFirstRun) {
  PhoneSimulation notched;
  notched.screen = {1080, 2340};
  notched.screenGiven = true;
  // Leaves 100 free at the bottom and, since 100 + 2140 is 2240 of 2340, another 100 at the top.
  notched.safeArea = engine::Rect(0, 100, 1080, 2140);
  notched.mobile = true;
  const CalendarDate first = *CalendarDate::Parse("2031-07-15");
  Boot({.store = std::make_unique<engine::MemorySettingsStore>(),
        .seed = 1,
        .phone = notched,
        .today = first,
        .sound = false});
  // The service tree is looked for after one frame; unlike the other boots in these tests, this
  // one leaves firstScene at its default.
  engine::Engine::Frame(1 / 60.0f);
  ASSERT_NE(GameController::AudioController, nullptr) << "the first run has its service tree";
  EXPECT_FALSE(engine::Debug::logEnabled()) << "the application controller switches the log off";
  EXPECT_TRUE(engine::Application::isMobilePlatform());
  EXPECT_EQ(engine::Screen::height(), 2340);
  EXPECT_EQ(engine::Screen::safeArea().y, 100);
  EXPECT_EQ(CalendarDate::Today(), first);
  // A static field, which would outlive the run's objects; the next boot has to put it back to 0.
  GameController::TimeRWAds = 180;

  PhoneSimulation plain;
  plain.screen = {720, 1280};
  plain.screenGiven = true;
  const CalendarDate second = *CalendarDate::Parse("2029-03-01");
  Boot({.seed = 2, .phone = plain, .today = second, .sound = false, .firstScene = ""});
  EXPECT_EQ(engine::Screen::width(), 720);
  EXPECT_EQ(engine::Screen::height(), 1280);
  EXPECT_EQ(engine::Screen::safeArea().y, 0) << "no safe area: the whole screen";
  EXPECT_EQ(engine::Screen::safeArea().height, 1280);
  EXPECT_FALSE(engine::Application::isMobilePlatform());
  // The first run switched the log off, so this shows that a boot turns it on again.
  EXPECT_TRUE(engine::Debug::logEnabled());
  EXPECT_EQ(CalendarDate::Today(), second);
  EXPECT_EQ(GameController::AudioController, nullptr);
  EXPECT_EQ(GameController::TimeRWAds, 0);
  // No frame has run since this boot, and the first run's frame isn't carried over.
  EXPECT_EQ(engine::Time::frameCount(), 0);

  // Neither phone nor date is given this time, so both fall back to the defaults and not to the
  // second run's values.
  Boot({.seed = 3, .sound = false, .firstScene = ""});
  EXPECT_EQ(engine::Screen::height(), 1920) << "the reference screen";
  EXPECT_NE(CalendarDate::Today(), second) << "the device's clock";
  // What the run holds is made in the boot's order, the engine's first; a debugger shows the names.
  const std::vector<std::string> names = engine::Context::Names();
  // The names below are read by index, so a shorter list must stop the test here.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "engine::TimeState");
  EXPECT_EQ(names[1], "engine::ApplicationState");
  EXPECT_EQ(names[2], "engine::ScreenState");
}

TEST_F(BootTest, AShutdownEndsEveryStateObjectAndTheNextBootMakesFreshOnes) {
  Preference::Instance();
  ProgressStore::Instance();
  sdk::AnalyticsBackend::Get().LogEvent("level_start");
  sdk::SocialNetwork::Get().Init();
  // Makes sure the log held something, or its emptiness after the next boot would prove nothing.
  ASSERT_FALSE(sdk::AnalyticsBackend::Get().logged().empty());
  Shutdown();
  // These checks come before Get or Instance is called again, since those would make new objects;
  // Find and HasInstance only look.
  EXPECT_EQ(engine::Context::size(), 0u);
  EXPECT_FALSE(Preference::HasInstance());
  EXPECT_FALSE(ProgressStore::HasInstance());
  EXPECT_EQ(engine::Context::Find<sdk::AnalyticsBackend>(), nullptr);
  EXPECT_EQ(engine::Context::Find<sdk::SocialNetwork>(), nullptr);
  Boot({.seed = 2, .sound = false, .firstScene = ""});  // the same store: a restart
  EXPECT_TRUE(sdk::AnalyticsBackend::Get().logged().empty());
  // Init was asked for once before the shutdown; a fresh object counts from 0.
  EXPECT_EQ(sdk::SocialNetwork::Get().initRequests(), 0);
}

}  // namespace
