// Stand-in for the social network's app-event log: named events with an optional value to sum and
// an optional map of parameters, appended as JSON lines to social_events.jsonl in the data
// directory. Events are taken only once the social SDK is initialised, as the real log does.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Context;
}  // namespace engine

namespace sdk {

using AppEventValue = std::variant<std::string, float>;
// Entries in insertion order; names are unique.
using AppEventParams = std::vector<std::pair<std::string, AppEventValue>>;

struct AppEvent {
  std::string name;
  std::optional<float> valueToSum;
  std::optional<AppEventParams> params;
};

class SocialAppEvents {
 public:
  static constexpr const char* LogFile = "social_events.jsonl";
  static constexpr const char* EventActivateApp = "activate_app";
  static constexpr std::size_t MaxKept = 10000;

  static SocialAppEvents& Get();

  // False (and one log line) when the social SDK is not initialised yet.
  bool LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                   std::optional<AppEventParams> params = std::nullopt);

  std::vector<AppEvent> TakeLogged();
  const std::deque<AppEvent>& logged() const { return _kept; }
  void Clear() { _kept.clear(); }

  // While collecting is off (the player said no) every app event is dropped: neither kept nor written.
  void SetCollecting(bool on) { _collecting = on; }
  bool collecting() const { return _collecting; }

 private:
  friend class SocialNetwork;
  friend class engine::Context;
  SocialAppEvents();
  void Record(AppEvent event);
  std::deque<AppEvent> _kept;
  bool _collecting = true;
};

}  // namespace sdk
