// The pointer event system. Platforms (desktop mouse, browser touch, the automation driver) queue
// raw pointer input at any time; it is processed at the start of the next frame (the input phase):
// the topmost raycast-target graphic under the pointer, in draw order, decides who gets pointer
// down, up, click, begin drag, drag and end drag. Inactive objects and disabled components get
// nothing. Positions are screen pixels (origin bottom-left, y up) or layout units. A drag begins
// once a pressed pointer has moved pixelDragThreshold pixels; begin drag reports the press point.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/PointerAction.h"

namespace engine::ui {

using engine::PointerAction;

class EventSystem {
 public:
  static void QueuePointer(PointerAction action, Vector2 screenPixels, int pointerId = 0);
  static void QueuePointerLayout(PointerAction action, Vector2 layout, int pointerId = 0);
  // Handles every queued input now, in order (the frame's input phase calls this).
  static void ProcessQueued();
  static bool HasQueued();

  // The topmost raycast target under a screen point, or nullptr.
  static GameObject* Raycast(Vector2 screenPixels);
  // Every raycast target under the point, topmost first.
  static std::vector<GameObject*> RaycastAll(Vector2 screenPixels);

  // How far (pixels) a pressed pointer moves before a drag begins; 10 by default.
  static float pixelDragThreshold();
  static void SetPixelDragThreshold(float pixels);
  static bool IsPointerPressed(int pointerId = 0);

  // Paths of the objects that took a pointer's last press, drag and release: the press handler
  // (or the raycast target, when nothing handles presses there); the object that got the begin
  // drag of that press; the object that got the click (or, without a click, the raycast target
  // under the release). Null when nothing was hit.
  struct Outcome {
    std::optional<std::string> press;
    std::optional<std::string> drag;
    std::optional<std::string> release;
  };
  static Outcome LastOutcome(int pointerId = 0);

  // The nearest object from `start` upwards with an enabled component implementing H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
      if (HasHandler<H>(o)) return o;
    return nullptr;
  }
  template <class H>
  static bool HasHandler(GameObject* object) {
    for (auto& c : object->components())
      if (dynamic_cast<H*>(c.get()) && Accepts(c.get())) return true;
    return false;
  }

  // Whether a component may receive events now: active, and enabled when it is a behaviour.
  static bool Accepts(Component* component);
};

}  // namespace engine::ui
