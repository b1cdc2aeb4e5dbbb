// What the platform reports of the screen: size in pixels, the safe area, DPI, orientation and the
// sleep time-out the game may set. Platforms write these; game code only reads them.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenState {
  int width = 1080, height = 1920;
  float dpi = 160;
  Rect safeArea{};
  bool hasSafeArea = false;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = -2;  // the system's setting
};

class Screen {
 public:
  static int width() { return s.width; }
  static int height() { return s.height; }
  static float dpi() { return s.dpi; }
  static Rect safeArea() { return s.hasSafeArea ? s.safeArea : Rect(0, 0, float(s.width), float(s.height)); }
  static ScreenOrientation orientation() { return s.orientation; }
  static int sleepTimeout() { return s.sleepTimeout; }
  static void SetSleepTimeout(int value) { s.sleepTimeout = value; }
  static constexpr int NeverSleep = -1;

  static void SetSize(int width, int height) { s.width = width; s.height = height; }
  static void SetSafeArea(Rect area) { s.safeArea = area; s.hasSafeArea = true; }
  static void SetDpi(float dpi) { s.dpi = dpi; }
  static void SetOrientation(ScreenOrientation o) { s.orientation = o; }
  static void Reset() { s = ScreenState{}; }

 private:
  static inline ScreenState s{};
};

}  // namespace engine
