/*
 * Finds the image on each call; masking needs it and the mask enabled together.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine::ui {

Image* Mask::image() const { return GetComponent<Image>(); }

bool Mask::MaskEnabled() const {
  Image* img = image();
  return enabled() && img && img->enabled();
}

}  // namespace engine::ui
