// A scroll view: dragging moves its content (horizontally, vertically or both) under the finger,
// in the viewport's space. Clamped movement keeps the content covering the viewport, during a drag
// and in every layout pass; a content smaller than the viewport rests by its pivot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  RectTransform* content() const { return _content.get(); }
  // Settings changes mark the layout, so the next pass clamps the content again.
  void SetContent(RectTransform* content) {
    _content = content;
    MarkChanged();
  }
  // The visible area; the scroll view's own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    MarkChanged();
  }
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) {
    _horizontal = on;
    MarkChanged();
  }
  bool vertical() const { return _vertical; }
  void SetVertical(bool on) {
    _vertical = on;
    MarkChanged();
  }
  MovementType movementType() const { return _movement; }
  void SetMovementType(MovementType type) {
    _movement = type;
    MarkChanged();
  }
  bool dragging() const { return _dragging; }
  // Called with the content's anchored position whenever a drag or a clamp moves it.
  Event<Vector2>& onValueChanged() { return _onValueChanged; }

  // Scroll position per axis: 0 = left/bottom edge of the content shown, 1 = right/top edge.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);

  // Pulls a content outside its limits back (the layout pass calls it when not dragging).
  void ClampContent();

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  struct Bounds {
    Vector2 min, max;
  };
  Bounds ContentBounds() const;
  void MarkChanged() const;
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true, _vertical = true;
  MovementType _movement = MovementType::Clamped;
  bool _dragging = false;
  Vector2 _pointerStart{}, _contentStart{};
  Event<Vector2> _onValueChanged;
};

}  // namespace engine::ui
