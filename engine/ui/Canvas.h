// A canvas: the root of a UI tree, drawn in camera space (the screen is 10 world units tall, x = 0
// at its centre, y up). A root canvas drives its own rectangle: the screen's size in layout units
// (pixels divided by its scaler's factor) scaled so that it fills the camera's view.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Behaviour {
 public:
  // Draw order between canvases: lower first; equal orders keep hierarchy order. A nested canvas
  // only has its own place in that order when it overrides sorting; otherwise it draws inline.
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool on) { _overrideSorting = on; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Screen pixels per layout unit.
  float scaleFactor() const;
  // World units per layout unit: 10 / the canvas height in layout units.
  float worldPerLayoutUnit() const;
  // The area the canvas covers in screen pixels: the whole screen.
  Rect pixelRect() const;
  RectTransform* rectTransform() const;

  // Brings a root canvas's rectangle up to date with the screen size and its scaler.
  void Refresh();

  void Awake() override;
  void OnEnable() override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
};

}  // namespace engine::ui
