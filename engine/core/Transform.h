// Placement of an object: local position, z rotation in degrees (counter-clockwise) and scale,
// composed with the parent's to give the world placement. Hierarchy calls forward to GameObject.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty); z passes through with offset tz.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
  Affine operator*(const Affine& o) const;
  Affine Inverse() const;
  static Affine TRS(Vector3 position, float degrees, Vector3 scale);
};

class Transform : public Component {
 public:
  Transform() = default;

  // Local placement. Virtual so a layout rectangle can derive its position from its anchors.
  virtual Vector3 localPosition() const { return _localPosition; }
  virtual void SetLocalPosition(Vector3 p) {
    if (p != _localPosition) Placed();
    _localPosition = p;
  }
  Vector3 localEulerAngles() const { return {0, 0, _localRotation}; }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotationZ(e.z); }
  float localRotationZ() const { return _localRotation; }
  void SetLocalRotationZ(float degrees) {
    if (degrees != _localRotation) Placed();
    _localRotation = degrees;
  }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) {
    if (s != _localScale) Placed();
    _localScale = s;
  }

  // World placement.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const { return {0, 0, worldRotationZ()}; }
  void SetEulerAngles(Vector3 e);
  float worldRotationZ() const;
  Vector3 lossyScale() const;
  Affine localToWorld() const;
  Affine worldToLocal() const { return localToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().Apply(world); }

  // Hierarchy, forwarded to the owning object.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // The first direct child with the given name, or nullptr.
  Transform* Find(std::string_view name) const;

  // What the UI's layout pass has to look at again. Placed: this object moved, turned or scaled,
  // so its parent's layout (a group placing it, a scroll view clamping it) runs again. Resized:
  // its rectangle, activation, children or components changed, so its whole subtree lays out
  // again, and its parent's layout too. Both flag the ancestors, so a pass finds the marks from
  // the roots and skips every subtree without one.
  // Changed: something of this object's own (a component, its text) changed, so its layout and
  // its parent's run again.
  void MarkLayoutPlaced();
  void MarkLayoutChanged();
  void MarkLayoutResized();

  // The marks a layout pass reads and clears (engine/ui/UiSystem.cpp).
  enum LayoutMark : unsigned char { kLayoutSelf = 1, kLayoutSubtree = 2, kLayoutBelow = 4 };
  unsigned char layoutMarks() const { return _layoutMarks; }
  void ClearLayoutMarks() { _layoutMarks = 0; }
  // Whether anything was marked since the last ClearLayoutPending: a still world skips the pass.
  static bool layoutPending();
  static void ClearLayoutPending();

 protected:
  void Placed() { MarkLayoutPlaced(); }
  void Resized() { MarkLayoutResized(); }
  Affine localAffine() const { return Affine::TRS(localPosition(), _localRotation, _localScale); }

 private:
  Vector3 _localPosition{};
  float _localRotation = 0;
  Vector3 _localScale{1, 1, 1};
  unsigned char _layoutMarks = 0;
  // Flags `marks` here and kLayoutBelow on every ancestor up to one that has it already.
  void Mark(unsigned char marks);
};

}  // namespace engine
