// Scales a canvas's layout to the screen: the layout is authored for a reference resolution and
// the scale factor blends fitting by width (match 0) and by height (match 1) on a log scale.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Behaviour {
 public:
  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  float matchWidthOrHeight() const { return _match; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);

  // Screen pixels per layout unit for the current screen.
  float scaleFactor() const;
  // 2^lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match); 1 for empty sizes.
  static float ScaleFor(Vector2 screen, Vector2 reference, float match);

 private:
  void RefreshCanvas();

  Vector2 _referenceResolution{1080, 1920};
  float _match = 0;
};

}  // namespace engine::ui
