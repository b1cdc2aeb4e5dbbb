// Walks the UI trees in draw order: canvases by sorting order (hierarchy order on ties), objects in
// hierarchy order within a canvas, each with its world placement and local rectangle computed
// top-down in one pass. Drawing, raycasts and the driver's tree share this one order.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

class Graphic;
class Mask;

class UiTreeVisitor {
 public:
  virtual ~UiTreeVisitor() = default;
  // `drawn` is false for a mask's own image when the mask hides it (it still catches pointers).
  virtual void OnGraphic(Graphic* graphic, const Affine& world, const Rect& rect, bool drawn) = 0;
  virtual void OnMaskBegin(Mask* /*mask*/, const Affine& /*world*/, const Rect& /*rect*/) {}
  virtual void OnMaskEnd(Mask* /*mask*/) {}
};

// Visits every enabled graphic of every active canvas in draw order.
void WalkUi(UiTreeVisitor& visitor);

// The inverse of a placement; false when it collapses space (a zero scale).
bool InvertPlacement(const Affine& world, Affine& inverse);

}  // namespace engine::ui
