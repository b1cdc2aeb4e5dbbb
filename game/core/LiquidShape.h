// The liquid of one bottle as drawn this frame, in world space: the glass's inner outline, each
// band's level slab clipped by it, the lip the liquid leaves from, the falling stream.
#pragma once

#include <array>

#include "game/core/LiquidGeometry.h"

struct LiquidShape {
  static constexpr int SLOTS = 4;
  liquid::Polygon glass;
  // Each slot's liquid (empty when it holds none) and the levels it lies between.
  std::array<liquid::Polygon, SLOTS> bands;
  std::array<float, SLOTS + 1> levels{};
  engine::Vector2 lip{};
  bool streaming = false;
  float streamX = 0, streamTop = 0, streamBottom = 0;
  // World area of one unit of liquid.
  float unitArea = 0;
  bool valid = false;
};
