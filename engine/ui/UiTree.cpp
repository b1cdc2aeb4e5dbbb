#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct CanvasGroup {
  int order;
  int sequence;
  GameObject* root;
};

Canvas* CanvasOf(GameObject* object) {
  auto* rt = RectTransform::Of(object->transform());
  return rt ? rt->uiParts().canvas : nullptr;
}

// A canvas that starts a draw group: a root canvas, or a nested one overriding the sorting.
Canvas* GroupCanvas(Canvas* canvas, bool nested) {
  if (!canvas || !canvas->enabled()) return nullptr;
  return (!nested || canvas->overrideSorting()) ? canvas : nullptr;
}

void CollectGroups(GameObject* object, bool underCanvas, std::vector<CanvasGroup>& out) {
  if (!object->activeInHierarchy()) return;
  Canvas* own = CanvasOf(object);
  if (Canvas* canvas = GroupCanvas(own, underCanvas)) {
    out.push_back({canvas->sortingOrder(), static_cast<int>(out.size()), object});
    underCanvas = true;
  } else if (!underCanvas && own) {
    return;  // a disabled root canvas draws nothing below it
  }
  for (auto& child : object->children()) CollectGroups(child.get(), underCanvas, out);
}

void Visit(GameObject* object, const Affine& parentWorld, const Rect& parentRect, bool groupRoot,
           UiTreeVisitor& visitor) {
  if (!object->activeInHierarchy()) return;
  Transform* t = object->transform();
  auto* rt = RectTransform::Of(t);
  const RectTransform::UiParts* parts = rt ? &rt->uiParts() : nullptr;
  if (!groupRoot && parts && GroupCanvas(parts->canvas, true)) return;  // drawn in its own group
  Affine world;
  Rect rect;
  if (groupRoot) {
    world = t->localToWorld();
    if (rt) rect = rt->rect();
  } else if (rt) {
    rect = rt->RectIn(parentRect);
    world = parentWorld * rt->LocalAffineIn(parentRect);
  } else {
    world = parentWorld * Affine::TRS(t->localPosition(), t->localRotationZ(), t->localScale());
  }

  Mask* mask = parts ? parts->mask : nullptr;
  bool masking = mask && mask->MaskEnabled();
  if (masking) visitor.OnMaskBegin(mask, world, rect);
  if (parts) {
    for (Graphic* g : parts->graphics) {
      if (!g->enabled()) continue;
      bool hidden = masking && !mask->showMaskGraphic() && g == mask->image();
      visitor.OnGraphic(g, world, rect, !hidden);
    }
  }
  for (auto& child : object->children()) Visit(child.get(), world, rect, false, visitor);
  if (masking) visitor.OnMaskEnd(mask);
}

}  // namespace

void WalkUi(UiTreeVisitor& visitor) {
  // The list of groups is kept for the next walk (a walk started from a visitor gets its own).
  static std::vector<CanvasGroup> spare;
  std::vector<CanvasGroup> groups = std::move(spare);
  groups.clear();
  for (auto& root : World::Get().roots()) CollectGroups(root.get(), false, groups);
  // Hierarchy order on ties; a plain sort on both keys needs no scratch buffer, unlike a stable one.
  std::sort(groups.begin(), groups.end(),
            [](auto& a, auto& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; });
  for (auto& g : groups) Visit(g.root, Affine{}, Rect{}, true, visitor);
  spare = std::move(groups);
}

bool InvertPlacement(const Affine& world, Affine& inverse) {
  float det = world.a * world.d - world.b * world.c;
  if (!(std::fabs(det) > 1e-12f)) return false;
  inverse = world.Inverse();
  return true;
}

}  // namespace engine::ui
