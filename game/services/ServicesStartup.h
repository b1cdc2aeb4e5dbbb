// Start-up of the outside services for one run: reads the services config (the packaged one, or
// the file given on the command line), points the service logs at the data directory and applies a
// remote-configuration source given on the command line.
#pragma once

#include <iosfwd>
#include <string>

struct ServicesStartupOptions {
  std::string configPath;    // empty: the packaged services config
  std::string remoteSource;  // empty: the config's own source
  std::string dataDirectory;
};

void StartServices(const ServicesStartupOptions& options);

// Lists the reminders still to fire, one a line with its time, for `tindalo --notifications`.
int PrintNotifications(std::ostream& out);
