// Sends the game's events to both back ends at once: the analytics back end and the social
// network's app-event log. Social events wait for that SDK's initialisation when it is not ready.
// Reports the app launch to the social SDK and the login event to the analytics back end per run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/EventParam.h"
#include "game/ui/BaseController.h"

class AnalyticsController : public BaseController {
 public:
  static inline const std::string WATCH_ADS = "watch_ads";
  static inline const std::string WATCH_ADS_TYPE = "type";

  void Start() override;

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, float value);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value);
  void LogEvent(const std::string& eventName, const std::string& subName, const std::vector<EventParam>& params);

  void FBLogEvent(const std::string& eventName, const std::optional<std::string>& paramName, float value);
  void FBLogEvent(const std::string& eventName, const std::vector<EventParam>& params);

  void LogRewardEvent();
  void LogInterEvent();
};
