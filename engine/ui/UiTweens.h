// Tweens of UI values, in the tween library's style: `tween::Fade(image, 1, 0.2f).Unscaled()`.
// The tweened component is the tween's target, so `tween::KillAll(image)` stops them and a
// destroyed component ends them quietly.
#pragma once

#include "engine/tween/Tween.h"

namespace engine::ui {
class Graphic;
class Image;
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace engine::tween {

Tween SizeDelta(ui::RectTransform* target, Vector2 size, float duration);
Tween AnchorPos(ui::RectTransform* target, Vector2 position, float duration);
Tween AnchorPosX(ui::RectTransform* target, float x, float duration);
Tween AnchorPosY(ui::RectTransform* target, float y, float duration);
Tween FillAmount(ui::Image* target, float amount, float duration);
// The graphic's alpha, leaving its red, green and blue alone.
Tween Fade(ui::Graphic* target, float alpha, float duration);
Tween ColorTo(ui::Graphic* target, Color color, float duration);
Tween SliderValue(ui::Slider* target, float value, float duration);

}  // namespace engine::tween
