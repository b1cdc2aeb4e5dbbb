/*
 * Turns the texts of the phone options into a checked PhoneSimulation and hands its values to the
 * engine and the window. Parse reads the screen before the safe area, because the area is measured
 * against that screen or, without one, the default. Apply and FitWindow then only read the result.
 */
#include "game/app/PhoneSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace {

// The numbers of `text` split at `separator`, each finite; empty when any part is not a number.
std::vector<float> Numbers(const std::string& text, char separator) {
  // "1080x2400" split at 'x' gives 1080 and 2400. The loop also runs when start equals the text's
  // length, so "1080x" yields an empty last part and is refused instead of passing as one number.
  std::vector<float> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    char* stop = nullptr;
    const float value = std::strtof(part.c_str(), &stop);
    // The whole part must be consumed, which refuses "10px". strtof also accepts "inf" and "nan"
    // and turns an overflow into infinity, hence the test for a finite value.
    if (part.empty() || stop != part.c_str() + part.size() || !std::isfinite(value)) return {};
    out.push_back(value);
    start = end + 1;
  }
  return out;
}

}  // namespace

std::optional<PhoneSimulation> PhoneSimulation::Parse(const std::string& screenText, const std::string& safeAreaText,
                                                      bool mobile, std::string& error) {
  PhoneSimulation phone;
  phone.mobile = mobile;
  if (!screenText.empty()) {
    std::vector<float> size = Numbers(screenText, 'x');
    // The count is tested first, so the indexing after it stays in range.
    if (size.size() != 2 || size[0] < 1 || size[1] < 1 || size[0] != std::floor(size[0]) ||
        size[1] != std::floor(size[1])) {
      error = "--screen must be WxH, two whole numbers of pixels of at least 1 (1080x2400), got '" + screenText + "'";
      return std::nullopt;
    }
    phone.screen = {size[0], size[1]};
    phone.screenGiven = true;
  }
  if (!safeAreaText.empty()) {
    std::vector<float> r = Numbers(safeAreaText, ',');
    // On a 1080x2400 screen, 0,100,1080,2200 ends at height 2300 and fits; 0,300,1080,2200 would
    // end at 2500 and is refused.
    const bool inside = r.size() == 4 && r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 &&
                        r[0] + r[2] <= phone.screen.x && r[1] + r[3] <= phone.screen.y;
    if (!inside) {
      error = "--safe-area must be X,Y,W,H in pixels from the lower-left corner, with W and H above 0, inside the " +
              std::to_string(static_cast<int>(phone.screen.x)) + "x" +
              std::to_string(static_cast<int>(phone.screen.y)) + " screen, got '" + safeAreaText + "'";
      return std::nullopt;
    }
    phone.safeArea = engine::Rect(r[0], r[1], r[2], r[3]);
  }
  return phone;
}

void PhoneSimulation::Apply(bool headless) const {
  engine::Application::SetMobilePlatform(mobile);
  // With a window the size is left alone here; FitWindow passes it on instead.
  if (headless && screenGiven) engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  if (safeArea) engine::Screen::SetSafeAreaShare(*safeArea, screen);
}

// Without a given screen, the caller's width and height stay unchanged.
void PhoneSimulation::FitWindow(int& width, int& height) const {
  if (!screenGiven) return;
  width = static_cast<int>(screen.x);
  height = static_cast<int>(screen.y);
}
