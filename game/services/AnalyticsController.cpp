/*
 * Turns one event call into a report to the analytics back end followed by app events for the
 * social network. The LogEvent overloads reshape their arguments for each side and pass the social
 * part to FBLogEvent, which builds the parameter list. App events then go out at once or from the
 * callback of the social SDK's initialisation.
 */
#include "game/services/AnalyticsController.h"

#include "engine/core/Log.h"
#include "game/state/AnalyticsSetting.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/social/SocialAppEvents.h"
#include "sdk/social/SocialNetwork.h"

namespace {

// The app event is logged now when the social SDK is ready, else from its initialisation.
void LogAppEventWhenReady(std::string name, std::optional<float> value, std::optional<sdk::AppEventParams> params) {
  auto& social = sdk::SocialNetwork::Get();
  if (social.IsInitialized()) {
    sdk::SocialAppEvents::Get().LogAppEvent(name, value, std::move(params));
    return;
  }
  // The callback may run after this function has returned, so it owns the name and parameters
  // instead of referring to the caller's.
  social.Init([name = std::move(name), value, params = std::move(params)] {
    sdk::SocialAppEvents::Get().LogAppEvent(name, value, params);
  });
}

// An error of the analytics back end goes to the debug log; the caller skips the rest of its call.
bool BackendLog(const std::string& name, std::vector<sdk::AnalyticsParameter> params = {}) {
  if (auto error = sdk::AnalyticsBackend::Get().LogEvent(name, std::move(params))) {
    engine::Debug::Log(*error);
    return false;
  }
  return true;
}

}  // namespace

void AnalyticsController::Start() {
  AnalyticsSetting::Apply();
  auto& social = sdk::SocialNetwork::Get();
  if (social.IsInitialized())
    social.ActivateApp();
  else
    social.Init([] { sdk::SocialNetwork::Get().ActivateApp(); });
  BackendLog(sdk::AnalyticsBackend::EventLogin);
}

void AnalyticsController::LogEvent(const std::string& eventName) {
  // A back-end error also suppresses the social event here, as in the two single-parameter
  // overloads.
  if (!BackendLog(eventName)) return;
  FBLogEvent(eventName, std::nullopt, 0);
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName, float value) {
  if (!BackendLog(eventName, {{paramName, static_cast<double>(value)}})) return;
  FBLogEvent(eventName, paramName, value);
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& paramName,
                                   const std::string& value) {
  if (!BackendLog(eventName, {{paramName, value}})) return;
  // The text value becomes part of the social event's name. For "watch_ads", "type" and "video",
  // the back end gets watch_ads with type = video, while the social log gets watch_ads_video and
  // then plain watch_ads.
  FBLogEvent(eventName + "_" + value, paramName, 0);
  FBLogEvent(eventName, std::nullopt, 0);
}

void AnalyticsController::LogEvent(const std::string& eventName, const std::string& subName,
                                   const std::vector<EventParam>& params) {
  std::string name = eventName + "_" + subName;
  std::vector<sdk::AnalyticsParameter> backendParams;
  backendParams.reserve(params.size());
  for (auto& p : params) backendParams.push_back({p.ParamName, static_cast<double>(p.Value)});
  // Unlike the other overloads, this one carries on after a back-end error, so the social event is
  // still attempted.
  if (auto error = sdk::AnalyticsBackend::Get().LogEvent(name, std::move(backendParams)))
    engine::Debug::LogError(*error);
  FBLogEvent(name, params);
}

void AnalyticsController::FBLogEvent(const std::string& eventName, const std::optional<std::string>& paramName,
                                     float value) {
  std::optional<sdk::AppEventParams> params;
  // Without a parameter name the optional stays empty and only the event name and value are passed
  // on.
  if (paramName) params = sdk::AppEventParams{{*paramName, *paramName}};
  LogAppEventWhenReady(eventName, value, std::move(params));
}

void AnalyticsController::FBLogEvent(const std::string& eventName, const std::vector<EventParam>& params) {
  sdk::AppEventParams map;
  for (auto& p : params) {
    // The list is appended to pair by pair, so repeated names have to be looked for by hand. One
    // repeat drops the whole social event, though the back end has already been given its own copy
    // when the call came through LogEvent.
    for (auto& [name, value] : map)
      if (name == p.ParamName) {
        engine::Debug::LogError("analytics: app event " + eventName + " repeats the parameter " + p.ParamName +
                                "; not sent");
        return;
      }
    map.emplace_back(p.ParamName, p.Value);
  }
  LogAppEventWhenReady(eventName, std::nullopt, std::move(map));
}

void AnalyticsController::LogRewardEvent() { LogEvent("watch_ads_reward"); }
void AnalyticsController::LogInterEvent() { LogEvent("watch_ads_interstitial"); }
