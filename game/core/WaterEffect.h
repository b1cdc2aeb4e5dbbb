// The liquid surface drawn on a bottle's band while liquid flows: two copies of a wave picture laid
// end to end that scroll sideways without a gap, in the colour of the liquid, faded out when the
// flow ends. A bottle places, colours, shows and hides it during a pour.
#pragma once

#include "engine/core/Math.h"
#include "game/ui/BaseController.h"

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

  void Start() override;
  void Update() override;

  // Colours both waves with `color`, alpha included.
  void SetColor(engine::Color color);
  // Shows the effect with both waves opaque.
  void Show();
  // Fades both waves out over 0.15 s, then hides the effect.
  void Hide();

 private:
  float _WWave = 0;
};
