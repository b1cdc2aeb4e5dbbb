#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace engine {
namespace {
// Any thread logs, so the switch is an atomic outside the run's context; each run's shutdown
// turns it back on (Engine::Shutdown). The sink is the process's, like standard error.
std::atomic<bool> enabled = true;
std::function<void(LogLevel, std::string_view)> sink;
}  // namespace

bool Debug::logEnabled() { return enabled.load(std::memory_order_relaxed); }
void Debug::SetLogEnabled(bool on) { enabled.store(on, std::memory_order_relaxed); }
void Debug::SetSink(std::function<void(LogLevel, std::string_view)> s) { sink = std::move(s); }

void Debug::Write(LogLevel level, std::string_view message) {
  if (!logEnabled() && level == LogLevel::Info) return;
  if (sink) {
    sink(level, message);
    return;
  }
  const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "log";
  std::string line = "[tindalo " + std::string(tag) + "] " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine
