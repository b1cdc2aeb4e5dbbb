/*
 * Checks that scheduled notifications and their channels survive a restart, that cancelling clears
 * them, and that the settings store is written only when something changed. The fixture supplies
 * an in-memory store, a clock it can move and a log sink, and Engine::Reset plays the part of a
 * process restart because the installed store outlives it. A channel has to be registered before a
 * notification can be sent to it.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/modules/Modules.h"
#include "engine/platform/store/SettingsStore.h"
#include "sdk/config/WallClock.h"
#include "sdk/modules/Services.h"

using sdk::LocalNotifications;

namespace {

class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallModules();
    sdk::InstallServices();
    // A new store for each test keeps a schedule saved by one test from being read by the next.
    engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
    engine::Engine::Reset();
    // The lambda reads the member at each call, so a test moves the clock simply by changing now.
    sdk::WallClock::SetSource([this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
    engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  }
  void TearDown() override {
    // Both this source and the log sink capture the fixture, so they are removed before it is
    // destroyed.
    sdk::WallClock::SetSource({});
    engine::Debug::SetSink({});
    engine::Engine::Reset();
  }
  static void Channel(const std::string& id) {
    sdk::NotificationChannel c;
    c.Id = id;
    LocalNotifications::Get().RegisterNotificationChannel(c);
  }
  std::int64_t now = 1'700'000'000;
  std::vector<std::string> logs;
};

TEST_F(LocalNotificationsTest, TheScheduleOutlivesTheProcess) {
  Channel("c");
  LocalNotifications::Get().SendNotification({"Hello!", "soon", now + 100}, "c");
  LocalNotifications::Get().SendNotification({"Later", "later", now + 200}, "c");
  engine::Engine::Reset();  // a new process reads the store again
  auto& all = LocalNotifications::Get().Scheduled();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].Content.Title, "Later");
  EXPECT_EQ(all[1].Content.FireTime, now + 200);
  EXPECT_EQ(LocalNotifications::Get().Channels().size(), 1u);
  // The clock now stands between the two fire times, 100 and 200 seconds after the start, so just
  // the second notification is pending.
  now += 150;
  EXPECT_EQ(LocalNotifications::Get().Pending().size(), 1u) << "the first one has been shown";
  LocalNotifications::Get().CancelAllNotifications();
  EXPECT_TRUE(LocalNotifications::Get().Scheduled().empty()) << "cancel takes shown ones too";
}

TEST_F(LocalNotificationsTest, AnUnknownChannelDropsTheNotification) {
  EXPECT_EQ(LocalNotifications::Get().SendNotification({"t", "x", now + 1}, "nowhere"), -1);
  EXPECT_TRUE(LocalNotifications::Get().Scheduled().empty());
  // A refused notification leaves exactly one line in the log.
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleIsKeptAsideAndStartsEmpty) {
  auto& store = engine::SettingsStore::Instance();
  store.SetString(LocalNotifications::StoreKey, "{\"channels\": [}");
  engine::Engine::Reset();
  EXPECT_TRUE(LocalNotifications::Get().Scheduled().empty());
  EXPECT_EQ(store.GetString(LocalNotifications::BackupKey), "{\"channels\": [}");
  Channel("c");
  EXPECT_EQ(store.GetString(LocalNotifications::BackupKey), "{\"channels\": [}") << "the backup stays";
}

}  // namespace

// Each write of the schedule waits for the disk: a start that cancels an empty schedule and
// registers the channel the store already holds writes nothing; a changed channel is written.
TEST_F(LocalNotificationsTest, OnlyAChangeIsWritten) {
  // Counts calls to SetString, even one that stores the same text again; DeleteKey is passed on
  // uncounted. The counter lives in the test because Install takes ownership of the store.
  struct CountingStore : engine::SettingsStore {
    engine::MemorySettingsStore values;
    int* writes;
    explicit CountingStore(int* count) : writes(count) {}
    std::optional<std::string> GetString(std::string_view key) override { return values.GetString(key); }
    bool SetString(std::string_view key, std::string_view value) override {
      ++*writes;
      return values.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return values.DeleteKey(key); }
  };
  int writes = 0;
  engine::SettingsStore::Install(std::make_unique<CountingStore>(&writes));
  Channel("c");
  EXPECT_EQ(writes, 1);
  engine::Engine::Reset();  // the next start
  LocalNotifications::Get().CancelAllNotifications();
  Channel("c");
  EXPECT_EQ(writes, 1);
  sdk::NotificationChannel renamed;
  renamed.Id = "c";
  renamed.Name = "Reminders";
  LocalNotifications::Get().RegisterNotificationChannel(renamed);
  LocalNotifications::Get().SendNotification({"t", "x", now + 1}, "c");
  LocalNotifications::Get().CancelAllNotifications();
  // One write from the first registration, then one each for the renamed channel, the sent
  // notification and the cancel: 1 + 3 = 4.
  EXPECT_EQ(writes, 4);
  engine::Engine::Reset();
  EXPECT_EQ(LocalNotifications::Get().Channels().at(0).Name, "Reminders");
  EXPECT_TRUE(LocalNotifications::Get().Scheduled().empty());
}
