/*
 * Lets the driver steer and inspect the services around the game. Commands act on the service
 * singletons and answer with a reply, while state fields build their JSON from live values each
 * time they are asked. Registration also replaces the wall clock's source, so dates follow the
 * driver's time.
 */
#include "game/driver/ServicesDriver.h"

#include <chrono>

#include "engine/core/FloatText.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/Driver.h"
#include "engine/platform/services/OpenLink.h"
#include "game/app/GameController.h"
#include "game/services/AdsController.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/config/WallClock.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "sdk/review/ReviewFlow.h"
#include "sdk/social/SocialAppEvents.h"

namespace {

using engine::DriverReply;
using engine::Json;
using Args = engine::Driver::Args;

// Seconds as the shortest text that reads back, so 0.1 stays 0.1 in the reply.
Json Seconds(float value) { return engine::ParseNumber(engine::FloatToText(value)).value_or(0); }

// A parameter keeps the type its variant holds, so numbers stay numbers in the JSON. If two
// parameters share a name, the later one wins.
Json AnalyticsJson(const sdk::AnalyticsEvent& e) {
  Json params = Json::object();
  for (auto& p : e.params) std::visit([&](auto& v) { params[p.name] = v; }, p.value);
  return {{"name", e.name}, {"params", std::move(params)}};
}

// Both members are present in each reply: an event without a sum or without parameters shows null,
// which keeps absent parameters distinct from an empty set.
Json SocialJson(const sdk::AppEvent& e) {
  Json out = {{"name", e.name}};
  out["value"] = e.valueToSum ? Json(*e.valueToSum) : Json(nullptr);
  if (e.params) {
    Json params = Json::object();
    for (auto& entry : *e.params) std::visit([&](auto& x) { params[entry.first] = x; }, entry.second);
    out["params"] = std::move(params);
  } else {
    out["params"] = nullptr;
  }
  return out;
}

const char* ShowingName(sdk::FullScreenAd kind) {
  switch (kind) {
    case sdk::FullScreenAd::Interstitial: return "interstitial";
    case sdk::FullScreenAd::Rewarded: return "rewarded";
    default: return "none";
  }
}

// Analytics and social events are kept in separate lists, so their order relative to each other is
// not reported.
DriverReply Events(const Args&) {
  Json analytics = Json::array(), social = Json::array();
  for (auto& e : sdk::AnalyticsBackend::Get().TakeLogged()) analytics.push_back(AnalyticsJson(e));
  for (auto& e : sdk::SocialAppEvents::Get().TakeLogged()) social.push_back(SocialJson(e));
  return DriverReply::Ok({{"analytics", std::move(analytics)}, {"social", std::move(social)}});
}

DriverReply Ads(const Args& a) {
  auto& ads = sdk::AdMediation::Get();
  // The size is tested before a[1] is read, so a bare "ads fill" falls through to the usage error.
  if (a[0] == "fill" && a.size() == 2 && (a[1] == "on" || a[1] == "off")) {
    ads.SetFillRate(a[1] == "on" ? 1.0f : 0.0f);
    return DriverReply::Ok();
  }
  if ((a[0] == "finish" || a[0] == "close") && a.size() == 1) {
    // The service's answer decides the reply: false from either call becomes an error naming the
    // command that was tried.
    bool done = a[0] == "finish" ? ads.Finish() : ads.Close();
    if (!done) return DriverReply::Error("ads " + a[0] + ": no full-screen ad is showing");
    return DriverReply::Ok();
  }
  return DriverReply::Error("ads: expected 'ads fill on|off', 'ads finish' or 'ads close'");
}

// Rejoins the words after the key with single spaces, so "remote greeting hello big world" sets
// greeting to "hello big world". Reading a[1] unchecked relies on the minimum of two arguments
// given at registration.
DriverReply Remote(const Args& a) {
  std::string value = a[1];
  for (std::size_t i = 2; i < a.size(); ++i) value += " " + a[i];
  sdk::RemoteConfigService::Get().SetValue(a[0], value);
  return DriverReply::Ok();
}

// Null while there is no ads controller. Otherwise the reply mixes two sources: readiness and
// timing come from the game's controller, what is on screen from the mediation service.
Json AdsState() {
  AdsController* ads = GameController::AdsController;
  if (!ads) return nullptr;
  auto& sdkAds = sdk::AdMediation::Get();
  return {{"interReady", ads->IsInterReady()},        {"rewardReady", ads->IsRewardReady()},
          {"showing", ShowingName(sdkAds.showing())}, {"banner", sdkAds.bannerVisible()},
          {"IsShowInter", ads->IsShowInter},          {"TimeWatchAds", Seconds(ads->TimeWatchAds)}};
}

// The values are static, but they are reported only while a controller instance exists.
Json AppState() {
  if (!GameController::Instance()) return nullptr;
  return {{"WarningAds", GameController::WarningAds.get()},
          {"TimeWarning", Seconds(GameController::TimeWarning)},
          {"TimeRWAds", Seconds(GameController::TimeRWAds)}};
}

// With nothing pending the field is an empty array, not null.
Json NotificationsState() {
  Json out = Json::array();
  for (auto& n : sdk::LocalNotifications::Get().Pending())
    out.push_back({{"title", n.Content.Title},
                   {"text", n.Content.Text},
                   {"fireAt", sdk::WallClock::FormatUtc(n.Content.FireTime)}});
  return out;
}

}  // namespace

void RegisterServicesDriver(engine::Driver& driver) {
  // Under the driver the device's clock moves with the driver's clock, from the real start time.
  auto start = std::chrono::system_clock::now();
  // The start time is captured by value because the source outlives this function. Twelve seconds
  // into the driver's clock, the source returns start plus 12 s; the cast is needed to turn
  // fractional seconds into the system clock's own ticks.
  sdk::WallClock::SetSource([start] {
    auto elapsed = std::chrono::duration<double>(engine::Time::unscaledTimeAsDouble());
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
  });

  sdk::RemoteConfigService::Get().SetWaitForFetches(true);

  driver.AddCommand("events", 0, 0, "events", Events);
  driver.AddCommand("ads", 1, 2, "ads fill on|off | ads finish | ads close", Ads);
  driver.AddCommand("remote", 2, 64, "remote KEY VALUE", Remote);

  driver.AddStateField("ads", AdsState);
  driver.AddStateField("app", AppState);
  driver.AddStateField("links", [] { return Json(engine::OpenLink::opened()); });
  driver.AddStateField("review", [] {
    return Json{{"requested", sdk::ReviewFlow::requested()}, {"launched", sdk::ReviewFlow::launched()}};
  });
  driver.AddStateField("notifications", NotificationsState);
}
