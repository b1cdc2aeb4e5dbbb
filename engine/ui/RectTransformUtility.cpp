/*
 * Converts between screen pixels and a rectangle's own space by way of world space. Screen points
 * go through LayoutScreen and then the inverse of the rectangle's placement; bounds go the other
 * way, from world corners through a projection function.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/ui/LayoutScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& local) {
  if (!rect) return false;
  Affine inverse;
  if (!InvertPlacement(rect->localToWorld(), inverse)) return false;
  Vector3 p = inverse.Apply(LayoutScreen::ScreenToWorld(screenPoint));
  local = {p.x, p.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
  Vector2 local;
  // The && matters: `local` is only set when the conversion succeeds, so a null or collapsed
  // rectangle gives false before Contains reads it.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 world) { return LayoutScreen::WorldToScreen(world); }

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect) {
  return ProjectedBounds(rect, &LayoutScreen::WorldToScreen);
}

Rect RectTransformUtility::ProjectedBounds(const RectTransform* rect, Vector2 (*project)(Vector3)) {
  if (!rect) return {};
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Starting from a real corner, not zero, keeps the origin out of the box. All four corners count
  // because of rotation: a 100 × 100 square turned 45° needs a box about 141 wide.
  Vector2 lo = project(corners[0]), hi = lo;
  for (int i = 1; i < 4; ++i) {
    Vector2 p = project(corners[i]);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui
