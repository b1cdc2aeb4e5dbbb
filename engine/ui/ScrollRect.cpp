/*
 * Moves a content rectangle behind a viewport by changing its anchored position. Drags, clamping
 * and normalized positions all measure the content's bounds in the viewport's local space, derive
 * a shift from them, and pass through SetContentPosition, which applies the axis switches and
 * notifies listeners. A drag records its start in OnBeginDrag, and OnDrag does nothing without it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = _viewport.get()) return v;
  return RectTransform::Of(transform());
}

// Callers must have checked that content and viewport exist. Taking the min and max over the
// transformed corners keeps the box right when the content is scaled or rotated against the view.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = viewport();
  RectTransform* content = _content.get();
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  Affine toView = view->worldToLocal();
  Bounds b{Vector2(toView.Apply(corners[0])), Vector2(toView.Apply(corners[0]))};
  for (int i = 1; i < 4; ++i) {
    Vector2 p(toView.Apply(corners[i]));
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // A content smaller than the view is treated as view-sized, placed by its pivot.
  Rect viewRect = view->rect();
  Vector2 pivot = content->pivot();
  // Grows a short axis to the view's size while the pivot's point stays put. Content 0..40 in a
  // view of 100 has an excess of 60: pivot 0 gives 0..100, pivot 1 gives -60..40.
  auto widen = [](float& lo, float& hi, float viewSize, float pivotAxis) {
    float excess = viewSize - (hi - lo);
    if (excess <= 0) return;
    float centre = (lo + hi) / 2 - excess * (pivotAxis - 0.5f);
    lo = centre - viewSize / 2;
    hi = centre + viewSize / 2;
  };
  widen(b.min.x, b.max.x, viewRect.width, pivot.x);
  widen(b.min.y, b.max.y, viewRect.height, pivot.y);
  return b;
}

// Returns the correction needed after the content has moved by `delta`, zero when it still covers
// the view. `delta` is applied to the measured bounds only, so a move can be tested before it is
// made.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset{};
  if (_movement == MovementType::Unrestricted) return offset;
  Bounds b = ContentBounds();
  Rect view = viewport()->rect();
  // For a view 0..100, content at 10..210 leaves a gap at the low edge and yields -10; content at
  // -150..50 yields 50. The 0.001 tolerance stops rounding errors from causing endless tiny
  // corrections.
  auto axis = [](float lo, float hi, float viewLo, float viewHi) {
    float minOffset = viewLo - lo, maxOffset = viewHi - hi;
    if (minOffset < -0.001f) return minOffset;
    if (maxOffset > 0.001f) return maxOffset;
    return 0.0f;
  };
  if (_horizontal) offset.x = axis(b.min.x + delta.x, b.max.x + delta.x, view.xMin(), view.xMax());
  if (_vertical) offset.y = axis(b.min.y + delta.y, b.max.y + delta.y, view.yMin(), view.yMax());
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = _content.get();
  Vector2 current = content->anchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  // Leaving early keeps listeners quiet and the layout unmarked when nothing moved, for example
  // when a drag pushes against a limit.
  if (position == current) return;
  content->SetAnchoredPosition(position);
  _onValueChanged.Invoke(position);
}

void ScrollRect::ClampContent() {
  // During a drag OnDrag does its own clamping from the drag's start, so the layout pass stays out
  // of the way.
  if (_dragging || !_content || !viewport()) return;
  Vector2 offset = Offset({});
  if (offset != Vector2{}) SetContentPosition(_content->anchoredPosition() + offset);
}

Vector2 ScrollRect::normalizedPosition() const {
  if (!_content || !viewport()) return {};
  Bounds b = ContentBounds();
  Rect view = viewport()->rect();
  // The hidden length is the range: content -50..250 in a view 0..100 has range 200 and position
  // 50 / 200 = 0.25. Content no larger than the view reports 0, which also avoids dividing by
  // zero.
  auto axis = [](float lo, float hi, float viewLo, float viewHi) {
    float range = (hi - lo) - (viewHi - viewLo);
    return range <= 0 ? 0.0f : (viewLo - lo) / range;
  };
  return {axis(b.min.x, b.max.x, view.xMin(), view.xMax()), axis(b.min.y, b.max.y, view.yMin(), view.yMax())};
}

void ScrollRect::SetNormalizedPosition(Vector2 target) {
  if (!_content || !viewport()) return;
  Vector2 now = normalizedPosition();
  Bounds b = ContentBounds();
  Rect view = viewport()->rect();
  Vector2 range{(b.max.x - b.min.x) - view.width, (b.max.y - b.min.y) - view.height};
  // Moving the content right shows its left part: the position falls as the content rises.
  Vector2 shift{range.x > 0 ? -(target.x - now.x) * range.x : 0, range.y > 0 ? -(target.y - now.y) * range.y : 0};
  // With a range of 200, going from 0.25 to 0.75 shifts the content by -100. The target is not
  // limited to 0..1 here; under clamped movement ClampContent pulls back any overshoot.
  SetContentPosition(_content->anchoredPosition() + shift);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !_content || !viewport()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, local)) return;
  _pointerStart = local;
  _contentStart = _content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !isActiveAndEnabled() || !_content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, local)) return;
  // Measured from the drag's start rather than the last event, so clamped movement does not
  // accumulate and the content follows again once the finger is back in range. Offset needs the
  // step from the current position, because the bounds are measured there.
  Vector2 position = _contentStart + (local - _pointerStart);
  position += Offset(position - _content->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
  MarkChanged();  // the content may rest outside its limits: the next pass pulls it back
}

void ScrollRect::MarkChanged() const {
  if (gameObject()) transform()->MarkLayoutChanged();
}

}  // namespace engine::ui
