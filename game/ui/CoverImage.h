// Sizes a picture to cover its parent at the picture's own aspect, centred: the screen is filled
// on every shape and the picture is cropped, never stretched.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

class CoverImage : public engine::Behaviour {
 public:
  engine::ui::Image* Target = nullptr;

  void Update() override;
};
