// Reminds the player to come back: registers the game's notification channel at start, clears
// reminders left from an earlier absence, and schedules three fresh ones (after 1, 2 and 7 days)
// every time the application goes to the background or quits.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "sdk/notifications/LocalNotifications.h"

class NotificationController : public engine::Behaviour {
 public:
  // The reminders' texts: keys of the language tables, read in the language in use when they
  // are scheduled.
  std::vector<std::string> notiMsg = {"reminder.1", "reminder.2", "reminder.3", "reminder.4", "reminder.5"};
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "tindaloquorvex_notification_channel";
  sdk::NotificationChannel m_NotificationChannel;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void BehaviourStart();
  std::string RandomMessage();
  void RegisterNotification();
  void CancelAllNotification();
  void ScheduleNotification(const std::string& title, const std::string& message, int days);
  void ScheduleNotificationAndroid(const std::string& title, const std::string& message, int days);
  // No build of the game runs on iOS: every platform schedules through the Android path.
  void ScheduleNotificationIOS(const std::string& /*title*/, const std::string& /*message*/, int /*days*/) {}
  // The game never asks for notification permission itself; the platform asks when needed.
  static void RequestAuthNoti() {}
};
