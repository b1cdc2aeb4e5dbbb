#include "game/services/ServicesStartup.h"

#include <ostream>

#include "engine/core/Resources.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/notifications/LocalNotifications.h"

void StartServices(const ServicesStartupOptions& options) {
  std::string path = options.configPath;
  if (path.empty()) path = engine::Resources::Locate("services", {".json"});
  if (path.empty()) path = engine::Resources::root() + "/services.json";
  sdk::ServicesConfig config = sdk::ServicesConfig::LoadFile(path);
  config.dataDirectory = options.dataDirectory;
  if (!options.remoteSource.empty()) config.remoteConfig.source = options.remoteSource;
  sdk::ServicesConfig::Install(std::move(config));
}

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
