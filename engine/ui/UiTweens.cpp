/*
 * Builds tweens for UI components out of the generic To, giving it the component as target, a
 * getter, a setter, an end value and a duration. The getter and setter capture the bare component
 * pointer and go through its public accessors, so a tweened value takes the same path as one set
 * by hand. The single-axis versions tween one float and merge it into the full position.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

Tween SizeDelta(ui::RectTransform* t, Vector2 size, float duration) {
  return To<Vector2>(
      t, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, size, duration);
}

Tween AnchorPos(ui::RectTransform* t, Vector2 position, float duration) {
  return To<Vector2>(
      t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, position, duration);
}

Tween AnchorPosX(ui::RectTransform* t, float x, float duration) {
  return To<float>(
      t, [t] { return t->anchoredPosition().x; },
      [t](float v) {
        // Reads y at the moment of writing instead of when the tween is made, so a tween on the
        // other axis can run alongside: if y has gone from 5 to 8 meanwhile, writing x = 3 gives
        // (3, 8).
        t->SetAnchoredPosition({v, t->anchoredPosition().y});
      },
      x, duration);
}

Tween AnchorPosY(ui::RectTransform* t, float y, float duration) {
  return To<float>(
      t, [t] { return t->anchoredPosition().y; },
      [t](float v) {
        t->SetAnchoredPosition({t->anchoredPosition().x, v});
      },
      y, duration);
}

Tween FillAmount(ui::Image* image, float amount, float duration) {
  return To<float>(
      image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, amount, duration);
}

Tween Fade(ui::Graphic* g, float alpha, float duration) {
  return To<float>(
      g, [g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, alpha, duration);
}

Tween ColorTo(ui::Graphic* g, Color color, float duration) {
  return To<Color>(
      g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, color, duration);
}

Tween SliderValue(ui::Slider* s, float value, float duration) {
  return To<float>(
      s, [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, value, duration);
}

}  // namespace engine::tween
