/*
 * Keeps a set of return reminders queued with the platform for the time the player is away. Start
 * empties the queue and registers the channel; a pause or quit empties it again and queues a new
 * set. Reminders are sent to the channel's id, so registration has to come first, and an empty id
 * in m_NotificationChannel means it has not happened yet.
 */
#include "game/services/NotificationController.h"

#include "engine/core/Random.h"
#include "game/lang/Language.h"
#include "sdk/config/WallClock.h"

namespace {
constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;
sdk::LocalNotifications& Service() { return sdk::LocalNotifications::Get(); }
}  // namespace

void NotificationController::Start() { BehaviourStart(); }

void NotificationController::OnApplicationPause(bool paused) {
  // Acts only on the way to the background; on resume the queued reminders stay until the next
  // pause or quit replaces them.
  if (paused) RegisterNotification();
}

void NotificationController::OnApplicationQuit() { RegisterNotification(); }

void NotificationController::BehaviourStart() {
  CancelAllNotification();
  m_NotificationChannel = sdk::NotificationChannel{};
  m_NotificationChannel.Id = NOTIFICATION_CHANNEL_ID;
  m_NotificationChannel.Name = "Tindalo Notification Channel";
  m_NotificationChannel.Description = "Tindalo Notification Channel";
  m_NotificationChannel.Importance = sdk::NotificationImportance::High;
  m_NotificationChannel.CanBypassDnd = false;
  m_NotificationChannel.CanShowBadge = false;
  m_NotificationChannel.EnableLights = false;
  m_NotificationChannel.EnableVibration = false;
  m_NotificationChannel.VibrationPattern.clear();
  m_NotificationChannel.LockScreenVisibility = sdk::LockScreenVisibility::Private;
  Service().RegisterNotificationChannel(m_NotificationChannel);
}

std::string NotificationController::RandomMessage() {
  // Each call draws afresh, so two reminders can carry the same text. notiMsg must hold at least
  // one key, as the drawn index is used unchecked.
  return Tr(notiMsg[engine::Random::Range(0, static_cast<int>(notiMsg.size()))]);
}

void NotificationController::RegisterNotification() {
  // A quit before the first frame comes before Start: the channel is registered here then.
  if (m_NotificationChannel.Id.empty()) BehaviourStart();
  // Clearing first keeps the queue at one set: a pause followed by a quit would otherwise leave
  // six reminders instead of three.
  CancelAllNotification();
  ScheduleNotification(Tr("reminder.title.soon"), RandomMessage(), 1);
  ScheduleNotification(Tr("reminder.title.soon"), RandomMessage(), 2);
  ScheduleNotification(Tr("reminder.title.week"), RandomMessage(), 7);
}

void NotificationController::CancelAllNotification() { Service().CancelAllNotifications(); }

void NotificationController::ScheduleNotification(const std::string& title, const std::string& message, int days) {
  ScheduleNotificationAndroid(title, message, days);
}

void NotificationController::ScheduleNotificationAndroid(const std::string& title, const std::string& message,
                                                         int days) {
  sdk::Notification notification;
  notification.Title = title;
  notification.Text = message;
  // Counted from this moment, not from midnight: 7 days adds 604800 seconds, multiplied in 64 bits
  // because kSecondsPerDay is.
  notification.FireTime = sdk::WallClock::NowSeconds() + days * kSecondsPerDay;
  Service().SendNotification(notification, NOTIFICATION_CHANNEL_ID);
}
