// The sprite manifest the engine's sprite registry reads:
// {"<name>": {"w": W, "h": H, "border": [left, bottom, right, top]}, …} in catalogue order.
#pragma once

#include <string>

#include "tools/sprites/SpriteArt.h"

namespace sprites {

std::string ManifestJson(const SpriteList& sprites);

}  // namespace sprites
