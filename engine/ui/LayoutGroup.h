// The base of layout groups: a component that places the active children of its rectangle every
// layout pass (inactive children are skipped, so showing or hiding one re-lays the others out).
// Placed children get anchors at the parent's upper-left corner; their pivots are respected.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding() const { return _padding; }
  void SetPadding(RectOffset padding) {
    _padding = padding;
    MarkChanged();
  }
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { Changed(_childAlignment, alignment); }

  // Places the children now; the layout pass calls it every frame. No active child: nothing moves.
  virtual void SetLayout() = 0;

  RectTransform* rectTransform() const;

 protected:
  // Settings changes mark the layout, so the next pass places the children again.
  void MarkChanged() const;
  template <class T>
  void Changed(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }
  std::vector<RectTransform*> ActiveChildren() const;
  // 0 = left, 0.5 = centre, 1 = right.
  float AlignmentX() const;
  // 0 = top, 0.5 = middle, 1 = bottom.
  float AlignmentFromTop() const;
  // Puts a child at `inset` from the left (horizontal) or top (vertical) edge with `size`.
  static void PlaceChild(RectTransform* child, Axis axis, float inset, float size);

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
