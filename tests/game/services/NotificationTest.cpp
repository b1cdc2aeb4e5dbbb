/*
 * Drives pause, resume, quit and restart through the engine and checks which local reminders are
 * left scheduled afterwards. The fixture's `now` feeds the SDK's wall clock, so a test moves time
 * by changing it and then expects fire times counted from that value. The first Frame() after a
 * start belongs to the setup, because that is where reminders from an earlier run are cancelled.
 */
#include "engine/core/World.h"
#include "game/lang/Language.h"
#include "game/services/NotificationController.h"
#include "tests/game/services/ServiceTreeFixture.h"

using servicestest::ServiceTreeTest;

namespace {

constexpr std::int64_t kDay = 24 * 3600;

class NotificationTest : public ServiceTreeTest {
 protected:
  static std::vector<sdk::ScheduledNotification> Pending() { return sdk::LocalNotifications::Get().Pending(); }
  // The pending set must be the three reminders counted from `from`.
  void ExpectReminderSetFrom(std::int64_t from) {
    auto pending = Pending();
    // The loop below indexes three entries, so a wrong count has to end the helper here.
    ASSERT_EQ(pending.size(), 3u);
    const std::pair<const char*, std::int64_t> expected[] = {{"Hello!", 1}, {"Hello!", 2}, {"We miss you", 7}};
    NotificationController& probe = *engine::FindObjectOfType<NotificationController>();
    std::vector<std::string> texts;
    // The body is not tied to a position: any of the controller's messages will do, so the
    // translated keys are collected and only membership is checked.
    for (const std::string& key : probe.notiMsg) texts.push_back(Tr(key));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(pending[i].Content.Title, expected[i].first);
      // Counted from 1700000000, the first reminder is due at 1700086400 and the third, seven days
      // on, at 1700604800.
      EXPECT_EQ(pending[i].Content.FireTime, from + expected[i].second * kDay);
      EXPECT_EQ(pending[i].ChannelId, NotificationController::NOTIFICATION_CHANNEL_ID);
      EXPECT_NE(std::find(texts.begin(), texts.end(), pending[i].Content.Text), texts.end()) << pending[i].Content.Text;
    }
  }
};

TEST_F(NotificationTest, StartRegistersTheChannelAndLeavesNothingPending) {
  Frame();
  EXPECT_TRUE(Pending().empty());
  auto& channels = sdk::LocalNotifications::Get().Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].Id, "tindaloquorvex_notification_channel");
  EXPECT_EQ(channels[0].Importance, sdk::NotificationImportance::High);
  EXPECT_FALSE(channels[0].EnableVibration);
  EXPECT_EQ(channels[0].LockScreenVisibility, sdk::LockScreenVisibility::Private);
}

TEST_F(NotificationTest, TwoPausesAnHourApartLeaveThreeRemindersFromTheSecond) {
  Frame();
  engine::Engine::Pause(true);
  ExpectReminderSetFrom(now);
  engine::Engine::Pause(false);
  EXPECT_EQ(Pending().size(), 3u) << "resuming cancels nothing";
  now += 3600;
  engine::Engine::Pause(true);
  // Still three and not six: the second pause replaces the earlier set, and every fire time moves
  // on by the hour.
  ExpectReminderSetFrom(now);
}

TEST_F(NotificationTest, QuittingSchedulesAFreshSet) {
  Frame();
  now += 60;
  engine::Engine::Quit();
  ExpectReminderSetFrom(now);
}

TEST_F(NotificationTest, ANewStartCancelsWhatTheLastAbsenceLeftIncludingShownOnes) {
  Frame();
  engine::Engine::Pause(true);
  // 30 hours is past the first fire time at 24 hours and short of the second at 48.
  now += 30 * 3600;  // the one-day reminder has been shown
  Restart(servicestest::TestConfig());
  // Scheduled() still counts the reminder whose time has passed, which is why three are expected
  // here.
  EXPECT_EQ(sdk::LocalNotifications::Get().Scheduled().size(), 3u) << "the store kept them across the restart";
  Frame();
  EXPECT_TRUE(sdk::LocalNotifications::Get().Scheduled().empty());
}

}  // namespace
