// Every sprite the game loads, drawn in one fixed order: tube skins, theme backgrounds, liquid,
// icons, buttons and panels, effects. The order is the manifest's and the contact sheet's.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

SpriteList DrawAllSprites();

}  // namespace sprites
