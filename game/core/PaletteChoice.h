// Which palette colours share a board: CIE76 distances between palette colours, and a random
// choice of colours that puts as few close pairs (nearer than CLOSE) on one board as the count allows.
#pragma once

#include <vector>

#include "solver/Deal.h"

class PaletteChoice {
 public:
  // Colours nearer than this in CIE76 (Euclidean distance in CIELAB) are easy to mix up.
  static constexpr double CLOSE = 30;

  static double Distance(int a, int b);
  // The pairs of `colours` nearer than CLOSE.
  static int ClosePairs(const std::vector<int>& colours);
  // `count` distinct palette colours in random order with the fewest close pairs that `count` allows.
  static std::vector<int> Pick(int count, solver::DealRandom& random);
};
