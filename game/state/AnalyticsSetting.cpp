#include "game/state/AnalyticsSetting.h"

#include "engine/platform/store/SettingsStore.h"
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/social/SocialAppEvents.h"

namespace {
void Collect(bool on) {
  sdk::AnalyticsBackend::Get().SetCollecting(on);
  sdk::SocialAppEvents::Get().SetCollecting(on);
}
}  // namespace

bool AnalyticsSetting::On() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(KEY);
  return !text || *text != "0";
}

bool AnalyticsSetting::Set(bool on) {
  Collect(on);
  return engine::SettingsStore::Instance().SetString(KEY, on ? "1" : "0");
}

void AnalyticsSetting::Apply() { Collect(On()); }
