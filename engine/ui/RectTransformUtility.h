// Geometry helpers between screen pixels (origin bottom-left, y up) and layout rectangles: whether
// a screen point lies in a rectangle, a screen point in a rectangle's local space, and the screen
// point of a world position.
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
 public:
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
  // False (and `local` untouched) when the rectangle's placement collapses space (zero scale).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
  static Vector2 WorldToScreenPoint(Vector3 world);
  // The screen-space bounds of a rectangle's world corners (pixels).
  static Rect ScreenBounds(const RectTransform* rect);
  // The axis-aligned box around the rectangle's four world corners after `project`.
  static Rect ProjectedBounds(const RectTransform* rect, Vector2 (*project)(Vector3));
};

}  // namespace engine::ui
