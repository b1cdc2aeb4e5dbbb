// The review sheet: every sprite at native size on a checkerboard, its name underneath, laid
// out in rows in catalogue order. Labels use a TrueType font; without one the sheet has none.
#pragma once

#include <string>

#include "tools/sprites/SpriteArt.h"

namespace sprites {

// `fontPath` may be empty or unreadable: the sheet is then drawn without labels and `warning`
// says why.
Canvas DrawContactSheet(const SpriteList& sprites, const std::string& fontPath, std::string& warning);

}  // namespace sprites
