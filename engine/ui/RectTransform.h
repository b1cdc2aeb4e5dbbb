// A layout rectangle: the transform of every UI object. Its position follows its anchors inside the
// parent's rectangle (anchors, pivot, anchored position, size delta), in layout units; the canvas at
// the root maps layout units to world space, so world positions work as for any other transform.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"

namespace engine::ui {

class Canvas;
class Graphic;
class LayoutGroup;
class Mask;
class ScrollRect;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
 public:
  RectTransform();
  ~RectTransform() override;

  // The transform as a layout rectangle, or nullptr when it is a plain transform. A lookup by
  // the object's id, much cheaper than a dynamic cast in the per-frame walks.
  static RectTransform* Of(Transform* transform);
  static const RectTransform* Of(const Transform* transform);

  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  Vector3 anchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, _z}; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  // Every change marks the layout pass (Transform::MarkLayoutPlaced / MarkLayoutResized).
  void SetAnchorMin(Vector2 v) { Resize(_anchorMin, v); }
  void SetAnchorMax(Vector2 v) { Resize(_anchorMax, v); }
  void SetAnchors(Vector2 min, Vector2 max) {
    Resize(_anchorMin, min);
    Resize(_anchorMax, max);
  }
  void SetPivot(Vector2 v) { Resize(_pivot, v); }
  void SetAnchoredPosition(Vector2 v) { Place(_anchoredPosition, v); }
  void SetAnchoredPosition3D(Vector3 v) {
    Place(_anchoredPosition, {v.x, v.y});
    Place(_z, v.z);
  }
  void SetSizeDelta(Vector2 v) { Resize(_sizeDelta, v); }

  // Edges relative to the anchors: lower-left and upper-right corner offsets.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space, relative to the pivot. Sizes below zero count as zero.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Sets the size on one axis, keeping the anchors (the size delta absorbs the anchor span).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent at `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  void GetLocalCorners(Vector3 out[4]) const;

  // Local position = anchor reference point in the parent's rectangle + anchored position.
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // The same arithmetic against a given parent rectangle (used by tree walks that already know it).
  Rect RectIn(const Rect& parentRect) const;
  Vector3 LocalPositionIn(const Rect& parentRect) const;
  // The local placement against a given parent rectangle.
  Affine LocalAffineIn(const Rect& parentRect) const;

  // The parent's rectangle; zero size at the origin when the parent is not a layout rectangle.
  Rect parentRect() const;

  // The components of this object that the UI's walks look for, found once and looked up again
  // only when the object's component list changes.
  struct UiParts {
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<LayoutGroup*> groups;
  };
  const UiParts& uiParts() const;

 private:
  Vector2 AnchorReference(const Rect& parentRect) const;
  template <class T>
  void Place(T& field, T value) {
    if (field == value) return;
    field = value;
    Placed();
  }
  template <class T>
  void Resize(T& field, T value) {
    if (field == value) return;
    field = value;
    Resized();
  }

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition{};
  Vector2 _sizeDelta{100, 100};
  float _z = 0;
  mutable UiParts _parts;
  mutable std::size_t _partsCount = 0;
  mutable std::uint64_t _partsLastId = 0;
};

}  // namespace engine::ui

namespace engine {
using ui::RectTransform;
}  // namespace engine
