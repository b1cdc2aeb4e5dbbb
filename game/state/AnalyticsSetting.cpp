/*
 * Keeps no copy of the switch: On reads the store each time, and Set raises its event before
 * writing, so a refused write cannot hold it back.
 */
#include "game/state/AnalyticsSetting.h"

#include "engine/platform/store/SettingsStore.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"

bool AnalyticsSetting::On() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(KEY);
  return !text || *text != "0";
}

bool AnalyticsSetting::Set(bool on) {
  GameEvents::Raise(AnalyticsSwitched{on});
  return engine::SettingsStore::Instance().SetString(KEY, on ? "1" : "0");
}

void AnalyticsSetting::Apply() { GameEvents::Raise(AnalyticsSwitched{On()}); }
