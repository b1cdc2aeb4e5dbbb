// Clips the children of its object to the shape of the object's image: the image's sprite is
// written to the stencil before the children are drawn and removed after. Pointer events outside
// the mask's rectangle do not reach the children either.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

class Image;

class Mask : public Behaviour {
 public:
  // Whether the mask's own image is drawn as well as used for clipping.
  bool showMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool on) { _showMaskGraphic = on; }
  // The image on the same object; the mask clips only while that image is enabled.
  Image* image() const;
  bool MaskEnabled() const;

 private:
  bool _showMaskGraphic = true;
};

}  // namespace engine::ui
