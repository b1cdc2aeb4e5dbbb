// A shine that sweeps across an image again and again: it rests, crosses the image from right to
// left, and starts over, for as long as its object exists.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Image;
}

class FlashEfffect : public engine::Behaviour {
 public:
  engine::ui::Image* Image = nullptr;
  engine::ui::Image* Flash = nullptr;
  float time = 1.5f;
  float timeDelay = 1.5f;

  void Start() override;
  void StartFlashEffect(engine::ui::Image* image);
};
