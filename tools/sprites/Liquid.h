// Liquid pictures, white so code tints them to the liquid's colour: the band that stacks in a
// bottle, the falling stream, the tileable wave surface and the bubble ring.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

constexpr int kWaveWidth = 256;

void AddLiquid(Recipes& out);

}  // namespace sprites
