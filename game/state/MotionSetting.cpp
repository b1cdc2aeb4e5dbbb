/*
 * Puts the player's stored choice before the platform's preference and caches neither here, so
 * each call asks again.
 */
#include "game/state/MotionSetting.h"

#include "engine/platform/services/SystemTraits.h"
#include "engine/platform/store/SettingsStore.h"

bool MotionSetting::Reduced() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(KEY);
  // Any other stored text counts as no choice.
  if (text && (*text == "1" || *text == "0")) return *text == "1";
  return PlatformPrefersReduced();
}

bool MotionSetting::Set(bool reduced) { return engine::SettingsStore::Instance().SetString(KEY, reduced ? "1" : "0"); }

bool MotionSetting::PlatformPrefersReduced() { return engine::SystemTraits::PrefersReducedMotion(); }
