// One generated sprite: its name as the game loads it ("Tube/tube0_normal"), its picture and
// its nine-slice borders in pixels (left, bottom, right, top; all zero for a simple sprite).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/sprites/Canvas.h"

namespace sprites {

struct SpriteArt {
  std::string name;
  Canvas image;
  std::array<int, 4> border{0, 0, 0, 0};
};

using SpriteList = std::vector<SpriteArt>;

}  // namespace sprites
