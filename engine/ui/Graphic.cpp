/*
 * Finds a graphic's rectangle and canvas, and turns local rectangles into world corners and scales
 * for draw items.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::SetCorners(DrawItem& item, const Affine& world, const Rect& r) {
  // Clockwise from the lower left, as in RectTransform::GetLocalCorners.
  const Vector3 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) item.corners[i] = Vector2(world.Apply(local[i]));
}

// Length of the transformed x axis, so rotation leaves it unchanged.
float Graphic::ScaleX(const Affine& world) { return std::sqrt(world.a * world.a + world.b * world.b); }
float Graphic::ScaleY(const Affine& world) { return std::sqrt(world.c * world.c + world.d * world.d); }

}  // namespace engine::ui
