// The icons: white glyphs with a soft shadow for buttons (replay, menu, undo, sound, …) and
// coloured badges and objects (coin, gift, star, tick, switches, warning), about 128 px.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

void AddIcons(Recipes& out);

}  // namespace sprites
