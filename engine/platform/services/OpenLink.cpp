#include "engine/platform/services/OpenLink.h"

#include <filesystem>

#include <cctype>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace engine {
namespace {

struct LinkState {
  std::vector<std::string> opened;
  bool systemOpen = false;
  OpenLink::Launcher launcher;
};

LinkState& State() { return Context::Get<LinkState>(); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

#if defined(__EMSCRIPTEN__)
// clang-format off
EM_JS(void, tindalo_open_window, (const char* address), {
  window.open(UTF8ToString(address), '_blank', 'noopener');
});
// clang-format on

bool SystemLaunch(const std::string& address) {
  tindalo_open_window(address.c_str());
  return true;
}
#else
// Children that have not been reaped yet; collected without blocking at the next launch.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void ReapFinishedChildren() {
  std::erase_if(Children(), [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

// xdg-open receives the address as its only argument; no shell ever parses it. The game does not
// wait for it: a browser it starts may run for as long as the player likes.
bool SystemLaunch(const std::string& address) {
  ReapFinishedChildren();
  char program[] = "xdg-open";
  std::string argument = address;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("open link: could not start xdg-open");
    return false;
  }
  Children().push_back(pid);
  return true;
}
#endif

}  // namespace

bool OpenLink::IsWebAddress(std::string_view address) {
  std::size_t rest = 0;
  if (StartsWithNoCase(address, "https://"))
    rest = 8;
  else if (StartsWithNoCase(address, "http://"))
    rest = 7;
  else
    return false;
  if (address.size() == rest) return false;
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool OpenLink::Open(std::string_view address) {
  LinkState& state = State();
  if (!IsWebAddress(address)) {
    Debug::LogWarning("open link: refused an address that is not http(s)");
    return false;
  }
  // A long run keeps only its latest addresses; the record is for the driver, not a history.
  if (state.opened.size() >= OpenLink::kKept)
    state.opened.erase(state.opened.begin(), state.opened.begin() + static_cast<long>(state.opened.size() / 2));
  state.opened.emplace_back(address);
  if (!state.systemOpen) return true;
  const std::string& text = state.opened.back();
  return state.launcher ? state.launcher(text) : SystemLaunch(text);
}

bool OpenLink::OpenFile([[maybe_unused]] const std::string& path) {
#ifdef __EMSCRIPTEN__
  return false;  // a page cannot open a file of the device
#else
  std::error_code error;
  if (path.empty() || path[0] != '/' || !std::filesystem::is_regular_file(path, error)) {
    Debug::LogWarning("open link: refused a file that is not there");
    return false;
  }
  for (char c : path)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  LinkState& state = State();
  state.opened.push_back("file://" + path);
  if (!state.systemOpen) return true;
  return state.launcher ? state.launcher(path) : SystemLaunch(path);
#endif
}

const std::vector<std::string>& OpenLink::opened() { return State().opened; }
void OpenLink::Clear() { State().opened.clear(); }
void OpenLink::SetSystemOpen(bool enabled) { State().systemOpen = enabled; }
bool OpenLink::systemOpen() { return State().systemOpen; }
void OpenLink::SetLauncher(Launcher launcher) { State().launcher = std::move(launcher); }

}  // namespace engine
