// The six theme backgrounds, drawn stretched behind the board: soft gradients and light shapes
// kept to the top and bottom so nothing competes with the bottles in the middle.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

constexpr int kBackgroundWidth = 540;
constexpr int kBackgroundHeight = 960;

void AddBackgrounds(Recipes& out);

}  // namespace sprites
