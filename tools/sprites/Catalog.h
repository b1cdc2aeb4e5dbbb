// Every sprite the game loads, in one fixed order: tube skins, theme backgrounds, liquid,
// icons, buttons and panels, effects. The order is the manifest's and the contact sheet's.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

Recipes AllRecipes();

// Draws every recipe, on up to `threads` threads; the pictures do not depend on the count.
SpriteList DrawAllSprites(int threads = 1);

}  // namespace sprites
