// An image: a sprite (or plain colour without one) tinted by a colour, drawn simple, nine-sliced
// or filled vertically from the bottom, optionally in the grey material and keeping the sprite's
// aspect ratio. Sprites come from the sprite registry; one sprite pixel is one layout unit.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

class Material;

// Filled draws the part of the image below fillAmount of its height.
enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
 public:
  const Sprite* sprite() const { return _sprite; }
  // Marks the layout: a group may size its child by the sprite's.
  void SetSprite(const Sprite* sprite);
  ImageType type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  float fillAmount() const { return _fillAmount; }
  // Clamped to 0..1; NaN counts as 0.
  void SetFillAmount(float amount);
  const Material* material() const { return _material; }
  void SetMaterial(const Material* material) { _material = material; }
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

  // Makes the rectangle the sprite's pixel size, its anchors collapsed to anchorMin.
  void SetNativeSize();
  // The rectangle actually covered: `rect`, or the sprite's aspect fitted inside it by the pivot.
  Rect DrawnRect(const Rect& rect) const;

  void AppendDrawItems(const Affine& world, const Rect& rect, DrawList& out) const override;
  // The item that writes this image's shape into the stencil for a mask.
  DrawItem MaskItem(const Affine& world, const Rect& rect, DrawKind kind) const;

 private:
  DrawItem Item(const Affine& world, const Rect& rect) const;

  const Sprite* _sprite = nullptr;
  ImageType _type = ImageType::Simple;
  float _fillAmount = 1;
  const Material* _material = nullptr;
  bool _preserveAspect = false;
};

}  // namespace engine::ui
