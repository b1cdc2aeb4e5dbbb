// Buttons, panels, tabs, bars and the plain helper pictures of the UI. Stretchable ones carry
// nine-slice borders that keep their rounded corners, shadows and bevels unstretched.
#pragma once

#include "tools/sprites/SpriteArt.h"

namespace sprites {

void AddWidgets(Recipes& out);

}  // namespace sprites
