/*
 * Validates analytics events, appends them to a log file where the data directory allows it, and
 * keeps a bounded list in memory until TakeLogged collects it. LogEvent returns the reason for a
 * refusal, or nullopt. Validation comes before the collecting test, so bad names are reported even
 * while collection is off.
 */
#include "sdk/analytics/AnalyticsBackend.h"

#include <cctype>

#include "engine/core/Context.h"
#include "sdk/config/JsonLines.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"

namespace sdk {
namespace {

nlohmann::ordered_json ParamsJson(const std::vector<AnalyticsParameter>& params) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Each value keeps its own JSON type; a repeated name keeps its first position but takes the
  // last value.
  for (auto& p : params) std::visit([&](auto& v) { out[p.name] = v; }, p.value);
  return out;
}

}  // namespace

AnalyticsBackend::AnalyticsBackend() = default;

AnalyticsBackend& AnalyticsBackend::Get() { return engine::Context::Get<AnalyticsBackend>(); }

bool AnalyticsBackend::IsValidName(const std::string& name) {
  if (name.empty() || name.size() > MaxNameLength) return false;
  // The cast matters because the character tests are undefined for negative char values.
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::optional<std::string> AnalyticsBackend::LogEvent(const std::string& name, std::vector<AnalyticsParameter> params) {
  if (!IsValidName(name)) return "analytics: refused event name '" + name + "'";
  for (auto& p : params) {
    if (!IsValidName(p.name)) return "analytics: refused parameter name '" + p.name + "' of " + name;
    if (auto* text = std::get_if<std::string>(&p.value); text && text->size() > MaxTextValueLength)
      return "analytics: parameter " + p.name + " of " + name + " is longer than 100 characters";
  }
  if (!_collecting) return std::nullopt;
  const std::string& directory = ServicesConfig::Current().dataDirectory;
  if (JsonLines::Writes(directory)) {
    nlohmann::ordered_json line = {
        {"time", WallClock::FormatUtc(WallClock::NowSeconds())}, {"name", name}, {"params", ParamsJson(params)}};
    JsonLines::Append(directory, LogFile, line);
  }
  // When the list is full the oldest event makes room. The parameters are moved only now, after
  // the file line has read them.
  if (_kept.size() >= MaxKept) _kept.pop_front();
  _kept.push_back({name, std::move(params)});
  return std::nullopt;
}

std::vector<AnalyticsEvent> AnalyticsBackend::TakeLogged() {
  std::vector<AnalyticsEvent> out(std::make_move_iterator(_kept.begin()), std::make_move_iterator(_kept.end()));
  // Moving the events out leaves hollow entries behind, so they must be cleared.
  _kept.clear();
  return out;
}

}  // namespace sdk
