// PNG files of generated pictures: 8-bit straight-alpha RGBA through stb_image_write.
#pragma once

#include <string>

#include "tools/sprites/Canvas.h"

namespace sprites {

// Writes `image` to `path`; false (with the reason in `error`) when the file cannot be written.
bool WritePng(const std::string& path, const Canvas& image, std::string& error);

}  // namespace sprites
