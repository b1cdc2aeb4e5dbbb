/*
 * Checks the controller that ties the game's services together: what it publishes on creation, the
 * ad reminder and the coin ad's cool-down, layout sizes, saving, and the review request. Much of
 * its state is static, so tests read and set the timers directly and then let frames run. The
 * cool-down and the player's record also live in the settings store, where a restarted controller
 * finds them again.
 */
#include "game/app/GameController.h"

#include "engine/core/Screen.h"
#include "engine/platform/store/SettingsStore.h"
#include "game/services/AnalyticsController.h"
#include "game/services/FacebookHelper.h"
#include "game/services/FireBaseRemoteController.h"
#include "sdk/review/ReviewFlow.h"
#include "tests/game/services/ServiceTreeFixture.h"

using servicestest::ServiceTreeTest;

namespace {

class GameControllerTest : public ServiceTreeTest {
 protected:
  // The screen's size is kept outside the service tree, so a size set by one test would otherwise
  // reach the next.
  void TearDown() override {
    engine::Screen::Reset();
    ServiceTreeTest::TearDown();
  }
  // Runs whole-second frames until the reminder shows; the seconds that took, or -1 within `limit`.
  static int SecondsUntilWarning(int limit) {
    for (int s = 1; s <= limit; ++s) {
      Frame(1);
      if (GameController::WarningAds) return s;
    }
    return -1;
  }
};

TEST_F(GameControllerTest, CreationPublishesTheServicesAndSetsTheFrame) {
  EXPECT_NE(GameController::AdsController, nullptr);
  EXPECT_NE(GameController::AnalyticsController, nullptr);
  EXPECT_NE(GameController::FireBaseRemoteController, nullptr);
  EXPECT_NE(GameController::FacebookHelper, nullptr);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_FALSE(engine::Debug::logEnabled());
  Frame();
  // Checked after the first frame, whereas the frame rate and the log switch above are already in
  // place on creation.
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
  EXPECT_TRUE(GameController::Instance()->gameObject()->keptAcrossLoads());
  EXPECT_EQ(GameController::Instance()->LinkGame(), "https://store.test/store/apps/details?id=com.test.game");
}

TEST_F(GameControllerTest, TheReminderAppearsNinetySecondsAfterStart) { EXPECT_EQ(SecondsUntilWarning(200), 90); }

TEST_F(GameControllerTest, TheCoinAdCoolDownHoldsTheReminderBackAndTheShopClearsIt) {
  // Runs past the 90 s mark so that the reminder's own time is up; from here the cool-down alone
  // holds it back.
  RunSeconds(100, 1);
  GameController::WarningAds = false;
  GameController::TimeRWAds = 180;  // the coin ad was just watched
  EXPECT_EQ(SecondsUntilWarning(400), 180) << "even though 90 s have long passed";
  // Setting the timer to 0 starts the full wait again, so the reminder takes another 90 s and does
  // not return at once.
  GameController::TimeWarning = 0;  // the shop opened from the options dialog
  GameController::WarningAds = false;
  EXPECT_EQ(SecondsUntilWarning(400), 90);
}

// A restart inside the coin ad's cool-down waits out the rest of it (never more than the whole
// cool-down, whatever the clock did); a cool-down that ran out is forgotten.
TEST_F(GameControllerTest, TheCoinAdCoolDownOutlivesARestart) {
  struct Case {
    const char* what;
    std::int64_t secondsLater;
    float left;
  };
  // The cool-down is 180 s. After 30 s, 150 are left. A clock set back by a day would give far
  // more than 180, so the rest is capped there. After 200 s it has run out and reads as 0.
  const Case cases[] = {{"restarted 30 s later", 30, 150},
                        {"the clock moved back a day", -86400, 180},
                        {"restarted after it ran out", 200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new store for each case, so that a cool-down saved by the case before cannot be picked up.
    Restart(servicestest::TestConfig(), {}, std::make_unique<engine::MemorySettingsStore>());
    Frame();
    GameController::TimeRWAds = 180;  // the coin ad was just watched
    // This frame writes the cool-down to the store; the restart below keeps that store and has
    // nothing else to go by.
    Frame();
    now += c.secondsLater;
    Restart(servicestest::TestConfig());
    // A frame of zero length lets the controller start without using up any of the time that is
    // left.
    Frame(0);
    EXPECT_NEAR(GameController::TimeRWAds, c.left, 1.5f);
  }
  GameController::TimeRWAds = 180;
  Frame();
  EXPECT_TRUE(engine::SettingsStore::Instance().HasKey(GameController::AD_COOLDOWN_KEY));
  RunSeconds(181, 1);
  EXPECT_FALSE(engine::SettingsStore::Instance().HasKey(GameController::AD_COOLDOWN_KEY)) << "over: forgotten";
}

TEST_F(GameControllerTest, ScreenSizeInLayoutUnits) {
  struct Case {
    int w, h;
    bool wide;
    float x, y;
  };
  // Wide screens keep a height of 1920 and scale the width: 1536 by 2048 gives 1920 * 0.75 = 1440.
  // Narrower ones keep a width of 1080 and scale the height. A ratio of 1080 to 1920, 0.5625,
  // still counts as wide, and 56 to 100, just below it, does not; its height becomes about 1928.6.
  const Case cases[] = {{1080, 2340, false, 1080, 2340},
                        {1536, 2048, true, 1440, 1920},
                        {1080, 1920, true, 1080, 1920},
                        {56, 100, false, 1080, 100 * 1080 / 56.0f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    EXPECT_EQ(GameController::WidePhone(), c.wide) << c.w << "x" << c.h;
    engine::Vector2 size = GameController::TrulySizeScreen();
    EXPECT_FLOAT_EQ(size.x, c.x);
    EXPECT_FLOAT_EQ(size.y, c.y);
  }
}

TEST_F(GameControllerTest, TheRecordIsSavedOnPauseOnResumeAndOnQuit) {
  Frame();
  auto stored = [] { return engine::SettingsStore::Instance().GetString(Preference::RECORD_KEY).value_or(""); };
  // A different amount before each event, so that a value saved by the previous one cannot pass
  // for the new save.
  Data().Coin = 7;
  engine::Engine::Pause(true);
  EXPECT_NE(stored().find("<Coin>7</Coin>"), std::string::npos);
  Data().Coin = 9;
  engine::Engine::Pause(false);
  EXPECT_NE(stored().find("<Coin>9</Coin>"), std::string::npos);
  Data().Coin = 11;
  engine::Engine::Quit();
  EXPECT_NE(stored().find("<Coin>11</Coin>"), std::string::npos);
}

TEST_F(GameControllerTest, AReviewRequestThatFailsEndsWithoutLaunching) {
  Frame();
  // Any launch after this failed request would be wrong, so the count of launches below must stay
  // at 0 even though the request itself was made.
  sdk::ReviewFlow::SetRequestErrorCode(3);
  GameController::Instance()->ReviewGame();
  RunSeconds(1);
  EXPECT_EQ(sdk::ReviewFlow::requested(), 1);
  EXPECT_EQ(sdk::ReviewFlow::launched(), 0);
}

TEST_F(GameControllerTest, AGrantedReviewRequestLaunchesTheFlowOnce) {
  Frame();
  GameController::Instance()->ReviewGame();
  EXPECT_EQ(sdk::ReviewFlow::launched(), 0) << "the request answers on a later frame";
  RunSeconds(1);
  EXPECT_EQ(sdk::ReviewFlow::launched(), 1);
  EXPECT_TRUE(sdk::ReviewFlow::overlayShowing());
  // The player's answer closes the overlay; the wait after it shows that the flow is not launched
  // a second time.
  sdk::ReviewFlow::AnswerOverlay(5);
  RunSeconds(1);
  EXPECT_EQ(sdk::ReviewFlow::launched(), 1);
}

TEST_F(GameControllerTest, TheReferencesDieWithTheController) {
  engine::Object::Destroy(GameController::Instance()->gameObject());
  // Destruction is completed by the frame. The static references must be null afterwards, as they
  // would otherwise point at freed objects.
  Frame();
  EXPECT_EQ(GameController::AdsController, nullptr);
  EXPECT_EQ(GameController::Instance(), nullptr);
}

}  // namespace
