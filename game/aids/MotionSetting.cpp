/*
 * Decides whether motion is reduced: a stored "1" or "0" wins, while any other text or none falls
 * back to the browser's media query, or to false outside Emscripten builds.
 */
#include "game/aids/MotionSetting.h"

#include "engine/platform/store/SettingsStore.h"
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

bool MotionSetting::Reduced() {
  std::optional<std::string> text = engine::SettingsStore::Instance().GetString(KEY);
  if (text && (*text == "1" || *text == "0")) return *text == "1";
  return PlatformPrefersReduced();
}

// Reduced accepts only these two texts.
bool MotionSetting::Set(bool reduced) { return engine::SettingsStore::Instance().SetString(KEY, reduced ? "1" : "0"); }

bool MotionSetting::PlatformPrefersReduced() {
#ifdef __EMSCRIPTEN__
  // clang-format off
  return EM_ASM_INT({
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
  }) != 0;
  // clang-format on
#else
  return false;
#endif
}
