// What a pointer handler is told: where the pointer is (screen pixels, origin bottom-left, y up,
// and the same in layout units), how far it moved, where it was pressed and which objects took
// the press and the drag.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{};                     // pixels
  Vector2 delta{};                        // pixels moved since the previous event of this pointer
  Vector2 pressPosition{};                // pixels where the press began
  Vector2 layoutPosition{};               // `position` in layout units
  Vector2 layoutDelta{};                  // `delta` in layout units
  Ref<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer
  Ref<GameObject> rawPointerPress;        // raycast target hit by the press
  Ref<GameObject> pointerPress;           // object that took the press (and gets the click)
  Ref<GameObject> pointerDrag;            // object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace engine::ui
