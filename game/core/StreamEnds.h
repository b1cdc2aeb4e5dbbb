// The ends of a falling stream: a round head and tail, so the stream is a falling rope of liquid
// rather than a bar, and a small ripple on the surface where it lands. Placed in world space each
// frame the stream is drawn, upright whatever the body's tilt; hidden with the stream.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Image;
}

class StreamEnds : public engine::Behaviour {
 public:
  engine::ui::Image* Head = nullptr;
  engine::ui::Image* Tail = nullptr;
  engine::ui::Image* Splash = nullptr;

  // A stream centred at `x` from `top` down to `bottom` (world), `width` wide, in `color`; the
  // ripple shows while it lands on a surface (`landed`), still when motion is reduced.
  void Show(float x, float top, float bottom, float width, engine::Color color, bool landed);
  void Hide();
};
