// The run's timers behind the coin-ad reminder: the options dialog's warning, the seconds since
// the shop was last opened from it, the coin ad's cool-down. Each run starts them at false and 0;
// the application controller ticks them every frame, the shop and the options dialog set them.
#pragma once

#include "engine/core/RunValue.h"

struct AdReminder {
  static inline engine::RunValue<bool, struct WarningAdsTag> WarningAds;
  static inline engine::RunValue<float, struct TimeWarningTag> TimeWarning;
  static inline engine::RunValue<float, struct TimeRWAdsTag> TimeRWAds;

  // Seconds of the reminder rule: the coin ad's cool-down must be over and this long must have
  // passed since the shop was last opened from the options dialog.
  static constexpr float WARNING_AFTER = 90;

  // One frame of `dt` seconds: the cool-down falls, the wait grows, the warning comes when both allow.
  static void Tick(float dt) {
    TimeRWAds -= dt;
    TimeWarning += dt;
    if (TimeRWAds <= 0 && TimeWarning >= WARNING_AFTER) WarningAds = true;
  }
};
