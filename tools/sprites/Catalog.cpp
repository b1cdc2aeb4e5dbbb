#include "tools/sprites/Catalog.h"

#include "tools/sprites/Backgrounds.h"
#include "tools/sprites/Tubes.h"

namespace sprites {

SpriteList DrawAllSprites() {
  SpriteList all;
  DrawTubes(all);
  DrawBackgrounds(all);
  return all;
}

}  // namespace sprites
