/*
 * Converts between pixels, layout units and world units, keeping no state of its own. Layout
 * conversions go through ScaleFactor, which searches the object hierarchy for the main canvas on
 * every call; world conversions need only the screen size.
 */
#include "engine/ui/LayoutScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

Vector2 ScreenPixels() {
  // At least one pixel, so ScreenToWorld cannot divide by a zero height.
  return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

// The first root canvas below `object` in hierarchy order with a lower order than `best`.
void FindMain(GameObject* object, Canvas*& best) {
  if (!object->activeInHierarchy()) return;
  RectTransform* rt = RectTransform::Of(object->transform());
  // A disabled canvas does not end the search; its children are still visited.
  if (Canvas* canvas = rt ? rt->uiParts().canvas : nullptr; canvas && canvas->enabled()) {
    // The strict comparison is what keeps the first canvas on ties.
    if (!best || canvas->sortingOrder() < best->sortingOrder()) best = canvas;
    return;  // canvases below this one are nested
  }
  for (auto& child : object->children()) FindMain(child.get(), best);
}

}  // namespace

Canvas* LayoutScreen::MainCanvas() {
  Canvas* best = nullptr;
  for (auto& root : World::Get().roots()) FindMain(root.get(), best);
  return best;
}

float LayoutScreen::ScaleFactor() {
  if (Canvas* canvas = MainCanvas()) return canvas->scaleFactor();
  return CanvasScaler::ScaleFor(ScreenPixels(), {1080, 1920}, 0);
}

Vector2 LayoutScreen::Size() { return ScreenPixels() / ScaleFactor(); }

Vector2 LayoutScreen::ScreenToLayout(Vector2 pixels) { return pixels / ScaleFactor(); }

Vector2 LayoutScreen::LayoutToScreen(Vector2 layout) { return layout * ScaleFactor(); }

Vector3 LayoutScreen::ScreenToWorld(Vector2 pixels) {
  Vector2 screen = ScreenPixels();
  // One factor serves both axes: at 2000 pixels high k is 0.005, so the top edge maps to 1000 *
  // 0.005 = 5.
  float k = kWorldHeight / screen.y;
  return {(pixels.x - screen.x / 2) * k, (pixels.y - screen.y / 2) * k, 0};
}

Vector2 LayoutScreen::WorldToScreen(Vector3 world) {
  Vector2 screen = ScreenPixels();
  float k = screen.y / kWorldHeight;
  return {world.x * k + screen.x / 2, world.y * k + screen.y / 2};
}

}  // namespace engine::ui
