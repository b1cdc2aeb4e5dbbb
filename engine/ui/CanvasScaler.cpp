/*
 * Computes how many screen pixels one layout unit takes. Each setter refreshes the canvas on the
 * same object at once, while scaleFactor reads the screen size anew on each call and stores
 * nothing.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _referenceResolution = resolution;
  RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  // NaN differs from itself, so it becomes 0 here instead of passing into the scale.
  _match = Mathf::Clamp01(match == match ? match : 0.0f);
  RefreshCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screen, Vector2 reference, float match) {
  if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1.0f;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // On a 2160x1920 screen with a 1080x1920 reference the logs are 1 and 0; match 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

void CanvasScaler::SetFitInside(bool fitInside) {
  _fitInside = fitInside;
  RefreshCanvas();
}

float CanvasScaler::scaleFactor() const {
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  float match = _match;
  if (_fitInside && screen.y > 0 && _referenceResolution.y > 0)
    match = screen.x / screen.y > _referenceResolution.x / _referenceResolution.y ? 1.0f : 0.0f;
  return ScaleFor(screen, _referenceResolution, match);
}

void CanvasScaler::RefreshCanvas() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace engine::ui
