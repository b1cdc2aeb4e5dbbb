// Stand-in for the device's local-notification service: channels, notifications scheduled for a
// date and time, and cancel-all. The schedule is kept in the settings store (key "notifications"),
// so it outlives the process and `tindalo --notifications` can list it. A notification whose time
// has come counts as shown until it is cancelled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Context;
}  // namespace engine

namespace sdk {

enum class NotificationImportance { None, Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };

struct NotificationChannel {
  std::string Id, Name, Description;
  NotificationImportance Importance = NotificationImportance::Default;
  bool CanBypassDnd = false;
  bool CanShowBadge = true;
  bool EnableLights = false;
  bool EnableVibration = true;
  std::vector<long> VibrationPattern;
  sdk::LockScreenVisibility LockScreenVisibility = LockScreenVisibility::Public;
};

struct Notification {
  std::string Title, Text;
  std::int64_t FireTime = 0;  // seconds since 1970
};

struct ScheduledNotification {
  int Id = 0;
  std::string ChannelId;
  Notification Content;
};

class LocalNotifications {
 public:
  static constexpr const char* StoreKey = "notifications";
  static constexpr const char* BackupKey = "notifications_unreadable";  // then …2, …3 up to MAX_BACKUPS
  static constexpr int MAX_BACKUPS = 5;

  static LocalNotifications& Get();

  void RegisterNotificationChannel(const NotificationChannel& channel);
  // The new notification's id, or -1 (and one log line) for a channel never registered.
  int SendNotification(const Notification& notification, const std::string& channelId);
  // Cancels every pending and shown notification of the game.
  void CancelAllNotifications();

  // Every notification still held, in scheduling order; and those whose time has not come.
  const std::vector<ScheduledNotification>& Scheduled();
  std::vector<ScheduledNotification> Pending();
  const std::vector<NotificationChannel>& Channels();

 private:
  friend class engine::Context;
  LocalNotifications();
  void EnsureLoaded();
  void Save();

  bool _loaded = false;
  bool _holdSaves = false;  // an unreadable schedule that could not be kept aside is not written over
  int _nextId = 1;
  std::vector<NotificationChannel> _channels;
  std::vector<ScheduledNotification> _scheduled;
};

}  // namespace sdk
