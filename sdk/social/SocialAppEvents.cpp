/*
 * Records app events twice: as a JSON line in the data directory, when that is writable, and in a
 * bounded queue in memory. LogAppEvent checks initialisation first, whereas
 * SocialNetwork::ActivateApp does its own check and calls Record directly. The collecting switch
 * sits in Record, so it covers both paths.
 */
#include "sdk/social/SocialAppEvents.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "sdk/config/JsonLines.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/social/SocialNetwork.h"

namespace sdk {
namespace {

nlohmann::ordered_json ToJson(const AppEvent& e) {
  nlohmann::ordered_json line = {{"time", WallClock::FormatUtc(WallClock::NowSeconds())}, {"name", e.name}};
  line["value"] = e.valueToSum ? nlohmann::ordered_json(*e.valueToSum) : nlohmann::ordered_json(nullptr);
  if (e.params) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit writes the held type, so a float becomes a JSON number and a string becomes JSON
    // text.
    for (auto& entry : *e.params) std::visit([&](auto& x) { params[entry.first] = x; }, entry.second);
    line["params"] = std::move(params);
  } else {
    line["params"] = nullptr;
  }
  return line;
}

}  // namespace

SocialAppEvents::SocialAppEvents() = default;

SocialAppEvents& SocialAppEvents::Get() { return engine::Context::Get<SocialAppEvents>(); }

bool SocialAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  std::optional<AppEventParams> params) {
  if (!SocialNetwork::Get().IsInitialized()) {
    engine::Debug::LogWarning("social: app event " + name + " refused, the SDK is not initialised");
    return false;
  }
  Record({name, valueToSum, std::move(params)});
  // True means the SDK was ready, not that the event was kept: Record drops it while collecting is
  // off.
  return true;
}

void SocialAppEvents::Record(AppEvent event) {
  if (!_collecting) return;
  const std::string& directory = ServicesConfig::Current().dataDirectory;
  if (JsonLines::Writes(directory)) JsonLines::Append(directory, LogFile, ToJson(event));
  // With 10000 events kept, the next one pushes out the oldest; lines already written stay.
  if (_kept.size() >= MaxKept) _kept.pop_front();
  _kept.push_back(std::move(event));
}

std::vector<AppEvent> SocialAppEvents::TakeLogged() {
  std::vector<AppEvent> out(std::make_move_iterator(_kept.begin()), std::make_move_iterator(_kept.end()));
  _kept.clear();
  return out;
}

}  // namespace sdk
