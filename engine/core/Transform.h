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
  virtual void SetLocalPosition(Vector3 p) { _localPosition = p; }
  Vector3 localEulerAngles() const { return {0, 0, _localRotation}; }
  void SetLocalEulerAngles(Vector3 e) { _localRotation = e.z; }
  float localRotationZ() const { return _localRotation; }
  void SetLocalRotationZ(float degrees) { _localRotation = degrees; }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) { _localScale = s; }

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

 protected:
  Affine localAffine() const { return Affine::TRS(localPosition(), _localRotation, _localScale); }

 private:
  Vector3 _localPosition{};
  float _localRotation = 0;
  Vector3 _localScale{1, 1, 1};
};

}  // namespace engine
