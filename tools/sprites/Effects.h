// Celebration effects, white for tinting: six confetti shapes (ribbon, star, circle, square,
// triangle, heart) and the sparkle burst of a completed bottle.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

void AddEffects(Recipes& out);

}  // namespace sprites
