/*
 * Keeps the switch in the settings store and counts the calls that set it.
 */
#include "game/state/SymbolsSetting.h"

#include "engine/platform/store/SettingsStore.h"

bool SymbolsSetting::On() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(KEY);
  return text && *text == "1";
}

bool SymbolsSetting::Set(bool on) {
  // Counts refused writes too; a reader then only reads the old value again.
  ++_revision;
  return engine::SettingsStore::Instance().SetString(KEY, on ? "1" : "0");
}
