/*
 * Measures how different palette colours look and draws random sets with few look-alikes. Pick
 * first works out how many close pairs it may accept, then shuffles the palette and takes its
 * front until ClosePairs meets that number. Distances between palette ids come from a table filled
 * on first use.
 */
#include "game/core/PaletteChoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "game/core/PlayController.h"

namespace {

struct Lab {
  double l, a, b;
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The branches meet at t = 216/24389, where both give 6/29, so the curve has no jump.
double LabF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

// sRGB to CIELAB under D65.
Lab ToLab(const engine::Color& c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  // Dividing by the white point brings white to about x = y = z = 1, which is L 100 with a and b
  // near 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Palette pairs fall apart into disjoint close pairs, so each pair beyond what the far colours
// can fill is one more close pair than needed.
int FewestClosePairs(int count) {
  std::vector<int> all(PlayController::COLOR_COUNT);
  std::iota(all.begin(), all.end(), 0);
  const int pairs = PaletteChoice::ClosePairs(all);
  // With 12 colours and, say, 4 close pairs, 8 colours can do without any, so a count of 10 gives
  // 2.
  return std::max(0, count - (PlayController::COLOR_COUNT - pairs));
}

double LabDistance(const engine::Color& c, const engine::Color& d) {
  const Lab x = ToLab(c), y = ToLab(d);
  return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

using DistanceTable = std::array<std::array<double, PlayController::COLOR_COUNT>, PlayController::COLOR_COUNT>;

// The palette's pairwise distances, worked out once: drawing a deal asks for hundreds of them.
const DistanceTable& PaletteDistances() {
  static const DistanceTable table = [] {
    DistanceTable distances{};
    for (int a = 0; a < PlayController::COLOR_COUNT; ++a)
      for (int b = 0; b < PlayController::COLOR_COUNT; ++b)
        distances[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            LabDistance(PlayController::ColorOf(a), PlayController::ColorOf(b));
    return distances;
  }();
  return table;
}

bool InPalette(int id) { return id >= 0 && id < PlayController::COLOR_COUNT; }

}  // namespace

double PaletteChoice::Distance(int a, int b) {
  if (InPalette(a) && InPalette(b)) return PaletteDistances()[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  // The table has no row for other ids. ColorOf makes them white, so two of them are 0 apart and
  // count as close.
  return LabDistance(PlayController::ColorOf(a), PlayController::ColorOf(b));
}

int PaletteChoice::ClosePairs(const std::vector<int>& colours) {
  int pairs = 0;
  for (std::size_t i = 0; i < colours.size(); ++i)
    for (std::size_t j = i + 1; j < colours.size(); ++j)
      if (Distance(colours[i], colours[j]) < CLOSE) ++pairs;
  return pairs;
}

std::vector<int> PaletteChoice::Pick(int count, solver::DealRandom& random) {
  count = std::clamp(count, 0, PlayController::COLOR_COUNT);
  const int fewest = FewestClosePairs(count);
  std::vector<int> palette(PlayController::COLOR_COUNT);
  std::iota(palette.begin(), palette.end(), 0);
  // Only a draw within `fewest` ends the loop. One exists, since leaving out a colour of a
  // remaining close pair removes at least that pair.
  for (;;) {
    random.Shuffle(palette);
    std::vector<int> chosen(palette.begin(), palette.begin() + count);
    if (ClosePairs(chosen) <= fewest) return chosen;
  }
}
