// One generated sprite: its name as the game loads it ("Tube/tube0_normal"), its picture and
// its nine-slice borders in pixels (left, bottom, right, top; all zero for a simple sprite);
// and the recipe that draws it, so sprites can be drawn independently of each other.
#pragma once

#include <array>
#include <functional>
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

struct SpriteRecipe {
  std::string name;
  std::function<Canvas()> draw;
  std::array<int, 4> border{0, 0, 0, 0};
};

using Recipes = std::vector<SpriteRecipe>;

}  // namespace sprites
