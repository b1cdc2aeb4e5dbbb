// What the platform reports of the screen: size in pixels, the safe area, DPI, orientation and the
// sleep time-out the game may set. Platforms write these; game code only reads them. The values
// are the run's (engine/core/Context.h): every boot starts from the reference screen.
#pragma once

#include "engine/core/Context.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenState {
  int width = 1080, height = 1920;
  float dpi = 160;
  Rect safeArea{};
  bool hasSafeArea = false;
  // A safe area kept as a share of the screen (x, y, width, height as fractions), for a phone
  // simulated in a window that may be resized.
  Rect safeAreaShare{};
  bool safeAreaFollowsSize = false;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = -2;  // the system's setting
};

class Screen {
 public:
  static int width() { return state().width; }
  static int height() { return state().height; }
  static float dpi() { return state().dpi; }
  static Rect safeArea() {
    const ScreenState& s = state();
    if (s.safeAreaFollowsSize) {
      const Rect& f = s.safeAreaShare;
      return {f.x * s.width, f.y * s.height, f.width * s.width, f.height * s.height};
    }
    return s.hasSafeArea ? s.safeArea : Rect(0, 0, float(s.width), float(s.height));
  }
  static ScreenOrientation orientation() { return state().orientation; }
  static int sleepTimeout() { return state().sleepTimeout; }
  static void SetSleepTimeout(int value) { state().sleepTimeout = value; }
  static constexpr int NeverSleep = -1;

  static void SetSize(int width, int height) {
    ScreenState& s = state();
    s.width = width;
    s.height = height;
  }
  static void SetSafeArea(Rect area) {
    ScreenState& s = state();
    s.safeArea = area;
    s.hasSafeArea = true;
    s.safeAreaFollowsSize = false;
  }
  // `area` in pixels of a screen of `screenSize`; the safe area then keeps that share of the
  // screen whatever size the screen takes later. An empty screen size is ignored.
  static void SetSafeAreaShare(Rect area, Vector2 screenSize) {
    if (!(screenSize.x > 0 && screenSize.y > 0)) return;
    ScreenState& s = state();
    s.safeAreaShare = {area.x / screenSize.x, area.y / screenSize.y, area.width / screenSize.x,
                       area.height / screenSize.y};
    s.safeAreaFollowsSize = true;
  }
  static void SetDpi(float dpi) { state().dpi = dpi; }
  static void SetOrientation(ScreenOrientation o) { state().orientation = o; }
  static void Reset() { state() = ScreenState{}; }

 private:
  static ScreenState& state();  // in Time.cpp, beside the clock's
};

}  // namespace engine
