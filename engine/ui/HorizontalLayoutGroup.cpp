/*
 * Sizes and places children in a row. SetLayout measures the children first, because the starting
 * x depends on the total width, then walks the row and places each child on both axes. A
 * controlled size comes from the child's content or a share of the group's space; otherwise the
 * current size is kept.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Text wins over an image, and an image without a sprite falls through to the current size.
Vector2 PreferredSize(RectTransform* child) {
  if (auto* text = child->GetComponent<Text>()) return {text->preferredWidth(), text->preferredHeight()};
  if (auto* image = child->GetComponent<Image>(); image && image->sprite())
    return {static_cast<float>(image->sprite()->width), static_cast<float>(image->sprite()->height)};
  return child->rect().size();
}

}  // namespace

void HorizontalLayoutGroup::SetLayout() {
  RectTransform* rt = rectTransform();
  std::vector<RectTransform*> children = ActiveChildren();
  if (!rt || children.empty()) return;
  const RectOffset pad = padding();
  Rect area = rt->rect();
  float innerWidth = std::max(0.0f, area.width - pad.horizontal());
  float innerHeight = std::max(0.0f, area.height - pad.vertical());
  auto n = static_cast<float>(children.size());
  float gaps = _spacing * (n - 1);

  std::vector<Vector2> sizes;
  sizes.reserve(children.size());
  for (RectTransform* child : children) {
    Vector2 size = child->rect().size();
    Vector2 preferred = (_controlWidth || _controlHeight) ? PreferredSize(child) : size;
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    if (_controlWidth) size.x = _forceExpandWidth ? (innerWidth - gaps) / n : preferred.x;
    if (_controlHeight) size.y = _forceExpandHeight ? innerHeight : preferred.y;
    sizes.push_back({std::max(0.0f, size.x), std::max(0.0f, size.y)});
  }

  float total = gaps;
  for (Vector2 s : sizes) total += s.x;
  // Without control, force-expand widens each child's slot; the child sits in it by alignment.
  float slotExtra = (_forceExpandWidth && !_controlWidth) ? std::max(0.0f, innerWidth - total) / n : 0.0f;
  // Two 100-wide children, spacing 10, inner width 300: total is 210, each slot gains 45 and the
  // row fills 300.
  float used = total + slotExtra * n;
  float x = pad.left + (innerWidth - used) * AlignmentX();
  for (std::size_t i = 0; i < children.size(); ++i) {
    PlaceChild(children[i], Axis::Horizontal, x + slotExtra * AlignmentX(), sizes[i].x);
    float y = pad.top + (innerHeight - sizes[i].y) * AlignmentFromTop();
    PlaceChild(children[i], Axis::Vertical, y, sizes[i].y);
    x += sizes[i].x + slotExtra + _spacing;
  }
}

}  // namespace engine::ui
