// Conversions between the screen's three spaces: pixels (origin bottom-left, y up), layout units
// (pixels divided by the main canvas's scale factor, origin bottom-left) and world units (the
// camera's space: 10 units tall, x = 0 at the centre, y up).
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;

class LayoutScreen {
 public:
  static constexpr float kWorldHeight = 10.0f;

  // The active root canvas with the lowest sorting order (first in hierarchy order on ties).
  static Canvas* MainCanvas();
  // Pixels per layout unit: the main canvas's, or the default 1080 × 1920 width fit without one.
  static float ScaleFactor();
  // The screen's size in layout units.
  static Vector2 Size();

  static Vector2 ScreenToLayout(Vector2 pixels);
  static Vector2 LayoutToScreen(Vector2 layout);
  static Vector3 ScreenToWorld(Vector2 pixels);
  static Vector2 WorldToScreen(Vector3 world);
  static Vector3 LayoutToWorld(Vector2 layout) { return ScreenToWorld(LayoutToScreen(layout)); }
  static Vector2 WorldToLayout(Vector3 world) { return ScreenToLayout(WorldToScreen(world)); }
};

}  // namespace engine::ui
