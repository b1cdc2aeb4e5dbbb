#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
bool enabled = true;
std::function<void(LogLevel, std::string_view)> sink;
}  // namespace

bool Debug::logEnabled() { return enabled; }
void Debug::SetLogEnabled(bool on) { enabled = on; }
void Debug::SetSink(std::function<void(LogLevel, std::string_view)> s) { sink = std::move(s); }

void Debug::Write(LogLevel level, std::string_view message) {
  if (!enabled && level == LogLevel::Info) return;
  if (sink) {
    sink(level, message);
    return;
  }
  const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "log";
  std::string line = "[tindalo " + std::string(tag) + "] " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine
