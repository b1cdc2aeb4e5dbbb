// The engine's debug log: one line per message on standard error (never standard output, which
// belongs to the driver). Switching it off silences Log; warnings and errors (bad input, fallbacks)
// are always reported. Tests capture every line through a sink.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  static void Log(std::string_view message) { Write(LogLevel::Info, message); }
  static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void LogError(std::string_view message) { Write(LogLevel::Error, message); }

  static bool logEnabled();
  static void SetLogEnabled(bool enabled);
  // Replaces the standard-error writer; an empty function restores it.
  static void SetSink(std::function<void(LogLevel, std::string_view)> sink);

 private:
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
