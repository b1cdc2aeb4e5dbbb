// Opening an address in the system's browser: window.open on the web; on desktop `xdg-open`,
// started with posix_spawnp (never through a shell) and only when a real window runs. Every
// request is recorded, so the headless driver reports what the game opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OpenLink {
 public:
  // Records the address and, when system opening is on, hands it to the system. Only http and
  // https addresses are handed over; anything else is refused with one log line.
  static bool Open(std::string_view address);
  // Opens a local file (a licence text) in the system's viewer: an absolute path of a regular
  // file that exists, recorded as its file:// address. Always false on the web.
  static bool OpenFile(const std::string& path);
  // The addresses asked for since the run started or the last Clear (at most kKept, the latest).
  static constexpr std::size_t kKept = 256;
  static const std::vector<std::string>& opened();
  static void Clear();

  // The windowed platform switches this on; headless runs only record.
  static void SetSystemOpen(bool enabled);
  static bool systemOpen();

  // True for an absolute http:// or https:// address without spaces or control characters.
  static bool IsWebAddress(std::string_view address);

  // Replaces the system launcher (tests); an empty function restores xdg-open.
  using Launcher = std::function<bool(const std::string& address)>;
  static void SetLauncher(Launcher launcher);
};

}  // namespace engine
