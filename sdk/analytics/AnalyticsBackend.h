// Stand-in for the analytics back end: named events with typed parameters, appended as JSON lines
// to analytics.jsonl in the data directory and kept in memory until the driver reads them.
// Names follow the usual back-end rules; an event that breaks them is refused with a reason.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Context;
}  // namespace engine

namespace sdk {

struct AnalyticsParameter {
  std::string name;
  std::variant<double, std::int64_t, std::string> value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> params;
};

class AnalyticsBackend {
 public:
  static constexpr const char* EventLogin = "login";
  static constexpr const char* LogFile = "analytics.jsonl";
  static constexpr std::size_t MaxNameLength = 40;
  static constexpr std::size_t MaxTextValueLength = 100;
  // Events kept in memory for the driver between two reads; the file keeps every one.
  static constexpr std::size_t MaxKept = 10000;

  static AnalyticsBackend& Get();

  // Logs the event; an error text when the name, a parameter name or a text value is refused.
  // While collecting is off (the player said no) a valid event is dropped: neither kept nor written.
  std::optional<std::string> LogEvent(const std::string& name, std::vector<AnalyticsParameter> params = {});

  // Events logged since the previous call, oldest first.
  std::vector<AnalyticsEvent> TakeLogged();
  const std::deque<AnalyticsEvent>& logged() const { return _kept; }
  void Clear() { _kept.clear(); }

  static bool IsValidName(const std::string& name);

  void SetCollecting(bool on) { _collecting = on; }
  bool collecting() const { return _collecting; }

 private:
  friend class engine::Context;
  AnalyticsBackend();
  std::deque<AnalyticsEvent> _kept;
  bool _collecting = true;
};

}  // namespace sdk
