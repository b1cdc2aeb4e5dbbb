/*
 * Each frame recomputes the covering size from the sprite and the parent, so a new picture or a
 * resized parent is followed without any event.
 */
#include "game/ui/CoverImage.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoverImage::Update() {
  if (!Target || !Target->sprite()) return;
  engine::ui::RectTransform* rect = Target->rectTransform();
  engine::ui::RectTransform* parent = rect ? engine::ui::RectTransform::Of(rect->parent()) : nullptr;
  const engine::Sprite& sprite = *Target->sprite();
  if (!parent || sprite.width <= 0 || sprite.height <= 0) return;
  const engine::Rect area = parent->rect();
  // The larger ratio leaves no gap on either axis: a 1000 by 500 picture in a 1080 by 1920 area
  // takes 3.84, not 1.08, and becomes 3840 by 1920.
  const float scale =
      std::max(area.width / static_cast<float>(sprite.width), area.height / static_cast<float>(sprite.height));
  const engine::Vector2 size{static_cast<float>(sprite.width) * scale, static_cast<float>(sprite.height) * scale};
  if (rect->anchorMin() == engine::Vector2{0.5f, 0.5f} && rect->anchorMax() == engine::Vector2{0.5f, 0.5f} &&
      rect->sizeDelta() == size)
    return;
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(size);
}
