// A phone simulated on desktop and under the driver: its screen size in pixels (--screen WxH),
// the safe area that its notch and bars leave (--safe-area X,Y,W,H, pixels of that screen, from
// the lower-left corner) and its orientation watching (--mobile). A window keeps the phone's shape
// and the safe area its share of the screen, also when the window is resized.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

class PhoneSimulation {
 public:
  // The reference screen, taken when no size is given.
  static constexpr engine::Vector2 DEFAULT_SCREEN{1080, 1920};

  engine::Vector2 screen = DEFAULT_SCREEN;
  bool screenGiven = false;
  std::optional<engine::Rect> safeArea;
  bool mobile = false;

  // Empty texts mean "not given". A malformed value, or a safe area outside the screen, is an
  // error that says what was expected.
  static std::optional<PhoneSimulation> Parse(const std::string& screenText, const std::string& safeAreaText,
                                              bool mobile, std::string& error);

  // Sets the mobile flag and the safe area; a run without a window also takes the screen size.
  void Apply(bool headless) const;
  // The window size in screen coordinates: the phone's own pixels (the window then shrinks, keeping
  // the shape, to fit a smaller monitor), so its screenshots are the phone's size.
  void FitWindow(int& width, int& height) const;
};
