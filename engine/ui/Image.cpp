/*
 * Builds the draw item for a sprite or plain colour. Drawing and masking both go through Item,
 * which fits the aspect with DrawnRect and takes tint, material and fill from the current
 * settings, so a changed setting shows in the next item built.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(const Sprite* sprite) {
  if (sprite == _sprite) return;
  _sprite = sprite;
  if (gameObject()) transform()->MarkLayoutChanged();
}

// Only NaN fails amount == amount.
void Image::SetFillAmount(float amount) { _fillAmount = amount == amount ? Mathf::Clamp01(amount) : 0.0f; }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !_sprite) return;
  // Collapsed anchors add no span, so the size delta is the whole size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({static_cast<float>(_sprite->width), static_cast<float>(_sprite->height)});
}

Rect Image::DrawnRect(const Rect& rect) const {
  // The positive-size checks also prevent division by zero below.
  if (!_preserveAspect || !_sprite || _type == ImageType::Sliced || _sprite->width <= 0 || _sprite->height <= 0 ||
      rect.width <= 0 || rect.height <= 0)
    return rect;
  Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
  float spriteRatio = static_cast<float>(_sprite->width) / _sprite->height;
  Rect r = rect;
  // A 200 × 100 sprite in a 100 × 100 rectangle: height becomes 50, and pivot 0.5 raises y by 25.
  if (spriteRatio > rect.width / rect.height) {
    r.height = rect.width / spriteRatio;
    r.y += (rect.height - r.height) * pivot.y;
  } else {
    r.width = rect.height * spriteRatio;
    r.x += (rect.width - r.width) * pivot.x;
  }
  return r;
}

DrawItem Image::Item(const Affine& world, const Rect& rect) const {
  DrawItem item;
  item.kind = DrawKind::Image;
  SetCorners(item, world, DrawnRect(rect));
  item.sprite = _sprite;
  item.color = color();
  item.material = _material ? _material->kind() : DrawMaterial::None;
  item.fillAmount = _type == ImageType::Filled ? _fillAmount : 1.0f;
  item.sliced = _type == ImageType::Sliced && _sprite && _sprite->sliced();
  item.borderScale = ScaleX(world);
  return item;
}

void Image::AppendDrawItems(const Affine& world, const Rect& rect, DrawList& out) const {
  out.items.push_back(Item(world, rect));
}

DrawItem Image::MaskItem(const Affine& world, const Rect& rect, DrawKind kind) const {
  DrawItem item = Item(world, rect);
  // Only the kind differs, so the mask matches the drawn shape.
  item.kind = kind;
  return item;
}

}  // namespace engine::ui
