// The liquid of one bottle as drawn this frame, in world space: the glass's inner outline, each
// band's level slab clipped by it, the lip the liquid leaves from, the falling stream.
#pragma once

#include <array>

#include "game/core/LiquidGeometry.h"

struct LiquidShape {
  static constexpr int SLOTS = 4;
  liquid::Polygon glass;
  // The levels each slot's liquid lies between (equal when it holds none).
  std::array<float, SLOTS + 1> levels{};
  engine::Vector2 lip{};
  bool streaming = false;
  float streamX = 0, streamTop = 0, streamBottom = 0, streamWidth = 0;
  // World area of one unit of liquid.
  float unitArea = 0;
  bool valid = false;

  bool Holds(int slot) const {
    return levels[static_cast<std::size_t>(slot + 1)] > levels[static_cast<std::size_t>(slot)];
  }
  // Slot `slot`'s liquid: the glass between its two levels (empty when it holds none).
  liquid::Polygon Band(int slot) const {
    return Holds(slot)
               ? liquid::Slab(glass, levels[static_cast<std::size_t>(slot)], levels[static_cast<std::size_t>(slot + 1)])
               : liquid::Polygon{};
  }
};
