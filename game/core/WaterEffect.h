// The liquid surface drawn on a bottle's band while liquid flows: two copies of a wave picture
// in the colour of the liquid, which a bottle sets whenever it loads its slots.
#pragma once

#include "engine/core/Math.h"
#include "game/app/BaseController.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class WaterEffect : public BaseController {
 public:
  engine::ui::Image* ImageWave1 = nullptr;
  engine::ui::Image* ImageWave2 = nullptr;
  engine::ui::Image* ImageCircle1 = nullptr;
  engine::ui::Image* ImageCircle2 = nullptr;
  engine::ui::Image* ImageCircle3 = nullptr;
  engine::ui::RectTransform* BubbleParrent = nullptr;
  float Velocity = -100;

  // Colours both waves with `color`, alpha included.
  void SetColor(engine::Color color);
};
