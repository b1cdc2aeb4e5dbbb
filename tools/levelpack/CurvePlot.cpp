/*
 * Draws the curve into an RGB buffer in memory and writes it as a PNG. Later shapes overwrite
 * earlier ones, so the order matters: grid lines, then the bottle band, then the dots on top. `X`
 * and `Y` turn level indexes and values into pixels inside the margins, and each series passes its
 * own top value to `Y`.
 */
#include "tools/levelpack/CurvePlot.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <stb/stb_image_write.h>

namespace {

constexpr int kWidth = 1400, kHeight = 560, kMargin = 40;
// The bottle band fills the lower part of the picture only: 15 bottles reach a third of its height.
constexpr int kMaxPours = 50, kMaxBottles = 45;
using Rgb = std::array<std::uint8_t, 3>;

class Picture {
 public:
  Picture() : _pixels(static_cast<std::size_t>(kWidth * kHeight * 3), 255) {}
  void Dot(int x, int y, int radius, Rgb colour) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        if (dx * dx + dy * dy <= radius * radius) Set(x + dx, y + dy, colour);
  }
  // `y0` and `y1` may come in either order, as larger values lie higher up and have smaller y;
  // `x0` must not exceed `x1`.
  void Rect(int x0, int y0, int x1, int y1, Rgb colour) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, colour);
  }
  bool Write(const std::string& path) const {
    return stbi_write_png(path.c_str(), kWidth, kHeight, 3, _pixels.data(), kWidth * 3) != 0;
  }

 private:
  void Set(int x, int y, Rgb colour) {
    // Drops points outside the picture, so a value above its scale cannot write past the buffer.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    auto* p = &_pixels[static_cast<std::size_t>((y * kWidth + x) * 3)];
    p[0] = colour[0], p[1] = colour[1], p[2] = colour[2];
  }
  std::vector<std::uint8_t> _pixels;
};

Rgb TagColour(const std::string& tag) {
  if (tag == "very hard") return {215, 40, 40};
  if (tag == "hard") return {245, 150, 30};
  if (tag == "medium") return {70, 120, 220};
  return {60, 170, 90};
}

int X(std::size_t index, std::size_t count) {
  // Multiplies before dividing to keep precision: of 999 levels, index 0 lands at 40 and index 998
  // at 1360. The inner `max` avoids dividing by zero for a single level.
  return kMargin + static_cast<int>(index * (kWidth - 2 * kMargin) / std::max<std::size_t>(count - 1, 1));
}
// Zero sits at 520 and `top` at 40, so 25 of 50 pours gives 520 - 240 = 280.
int Y(double value, double top) { return kHeight - kMargin - static_cast<int>(value / top * (kHeight - 2 * kMargin)); }

}  // namespace

bool WriteCurvePlot(const std::vector<PackedLevel>& pack, const std::string& path, std::string& error) {
  Picture picture;
  // Grid lines every 10 pours and every 100 levels.
  for (int pours = 0; pours <= kMaxPours; pours += 10)
    picture.Rect(kMargin, Y(pours, kMaxPours), kWidth - kMargin, Y(pours, kMaxPours), {225, 225, 225});
  for (std::size_t level = 0; level < pack.size(); level += 100)
    picture.Rect(X(level, pack.size()), kMargin, X(level, pack.size()), kHeight - kMargin, {225, 225, 225});
  for (std::size_t i = 0; i < pack.size(); ++i) {
    const int x = X(i, pack.size());
    picture.Rect(x, Y(0, kMaxBottles), x + 1, Y(pack[i].level.NumBottle, kMaxBottles), {238, 238, 242});
  }
  for (std::size_t i = 0; i < pack.size(); ++i)
    picture.Dot(X(i, pack.size()), Y(pack[i].pours, kMaxPours),
                pack[i].tag == "hard" || pack[i].tag == "very hard" ? 3 : 2, TagColour(pack[i].tag));
  if (!picture.Write(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
