// The base of everything a canvas draws (images, texts): a colour, whether it catches pointer
// events (raycast target), and the draw items it adds to the frame's draw list. A graphic draws
// only on an object whose transform is a RectTransform, below a canvas.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Alignment of texts and of children in layout groups.
using TextAnchor = TextAlign;

class Graphic : public Behaviour {
 public:
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Adds this graphic's items to `out.items`, given its world placement and its rectangle in
  // local space.
  virtual void AppendDrawItems(const Affine& world, const Rect& rect, DrawList& out) const = 0;

 protected:
  static void SetCorners(DrawItem& item, const Affine& world, const Rect& r);
  // World units per local unit along x and y.
  static float ScaleX(const Affine& world);
  static float ScaleY(const Affine& world);

 private:
  Color _color = Color::white();
  bool _raycastTarget = true;
};

}  // namespace engine::ui
