/*
 * Prints the reminders the notification service holds, with times in UTC, or one line when there
 * are none; the result is 0 either way.
 */
#include "game/services/ServicesStartup.h"

#include <ostream>

#include "sdk/config/WallClock.h"
#include "sdk/notifications/LocalNotifications.h"

int PrintNotifications(std::ostream& out) {
  auto pending = sdk::LocalNotifications::Get().Pending();
  if (pending.empty()) {
    out << "No reminders pending.\n";
    return 0;
  }
  for (auto& n : pending)
    out << sdk::WallClock::FormatUtc(n.Content.FireTime) << "  " << n.Content.Title << "  " << n.Content.Text << "\n";
  return 0;
}
