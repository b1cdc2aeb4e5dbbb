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
  // Fits the whole reference layout inside the screen, whatever its shape: by width on a screen
  // narrower than the reference, by height on a wider one (a tablet, a landscape window). Read at
  // every frame, so a resized window lays out again. Off by default: the match factor holds.
  void SetFitInside(bool fitInside);
  bool fitInside() const { return _fitInside; }

  // Screen pixels per layout unit for the current screen.
  float scaleFactor() const;
  // 2^lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match); 1 for empty sizes.
  static float ScaleFor(Vector2 screen, Vector2 reference, float match);

 private:
  void RefreshCanvas();

  Vector2 _referenceResolution{1080, 1920};
  float _match = 0;
  bool _fitInside = false;
};

}  // namespace engine::ui
