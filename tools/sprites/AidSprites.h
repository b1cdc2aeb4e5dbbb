// The play aids' sprites: the hint button's bulb, the glow laid behind a hinted bottle, the ring
// that pulses on a helpful button, the settings row's icon and the twelve colour symbols (white
// shapes with a dark rim, so they read on every liquid colour).
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

inline constexpr int kSymbolShapes = 12;

void AddAidSprites(Recipes& out);

}  // namespace sprites
