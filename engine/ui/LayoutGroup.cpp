/*
 * Gives layout groups their shared steps: collecting active rectangle children in hierarchy order,
 * turning the alignment into fractions, and placing a child one axis at a time.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::MarkChanged() const {
  // Without an object there is no transform to mark.
  if (gameObject()) transform()->MarkLayoutChanged();
}

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->children())
    if (child->activeSelf())
      if (auto* rt = RectTransform::Of(child->transform())) out.push_back(rt);
  return out;
}

// The column within a row of three: value 5 gives 5 % 3 = 2, so 1.0.
float LayoutGroup::AlignmentX() const { return static_cast<int>(_childAlignment) % 3 * 0.5f; }

// The alignments run row by row, three to a row: the row (a whole-number division) from the top.
float LayoutGroup::AlignmentFromTop() const {
  const int row = static_cast<int>(_childAlignment) / 3;
  return static_cast<float>(row) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform* child, Axis axis, float inset, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, inset, std::max(0.0f, size));
}

}  // namespace engine::ui
