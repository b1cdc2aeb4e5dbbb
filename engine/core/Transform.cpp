/*
 * Composes local placements up the parent chain into world placement, and records which layouts
 * have to run again. World values are computed by walking to the root on each call, with no cache,
 * while the world setters convert through the parent and store a local value. The MarkLayout
 * methods turn a change into mark bits on this transform, its parent or both, and Mark carries
 * them up through the ancestors. Hierarchy calls need an owning GameObject.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

// The product applies `o` first and this map second, so a parent goes on the left of its child.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = tz + o.tz;
  return r;
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A zero scale on x or y makes the map singular; the identity comes back, so
  // InverseTransformPoint then returns its input unchanged.
  if (det == 0) return Affine{};
  float inv = 1.0f / det;
  Affine r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Uses the inverted 2x2 part just computed: with a = d = 2 and tx = 6, r.a is 0.5 and r.tx is
  // -3, so x = 6 maps back to 0.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

// Scales, then rotates, then translates; s.z has no part in it, as z is merely offset.
Affine Affine::TRS(Vector3 p, float degrees, Vector3 s) {
  float rad = degrees * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = p.x;
  m.ty = p.y;
  m.tz = p.z;
  return m;
}

Affine Transform::localToWorld() const {
  Affine m = localAffine();
  for (Transform* p = parent(); p; p = p->parent()) m = p->localAffine() * m;
  return m;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// A plain sum of degrees, not wrapped: 270 under 180 gives 450.
float Transform::worldRotationZ() const {
  float r = _localRotation;
  for (Transform* p = parent(); p; p = p->parent()) r += p->_localRotation;
  return r;
}

void Transform::SetEulerAngles(Vector3 e) {
  Transform* p = parent();
  SetLocalRotationZ(e.z - (p ? p->worldRotationZ() : 0.0f));
}

Vector3 Transform::lossyScale() const {
  Vector3 s = _localScale;
  for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->_localScale);
  return s;
}

namespace {
bool layoutPendingFlag = true;
}  // namespace

bool Transform::layoutPending() { return layoutPendingFlag; }
void Transform::ClearLayoutPending() { layoutPendingFlag = false; }

// Every marked object's ancestors carry kLayoutBelow, so the walk up stops at the first ancestor
// marked already. The object's own marks are not trusted for that: an object inside an inactive
// subtree may keep marks its ancestors lost when a pass skipped the subtree.
void Transform::Mark(unsigned char marks) {
  _layoutMarks |= marks;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
    Transform* t = p->transform();
    // Read before kLayoutBelow is set, or the walk would stop at the first parent every time.
    const bool chained = t->_layoutMarks != 0;
    t->_layoutMarks |= kLayoutBelow;
    if (chained) return;
  }
  layoutPendingFlag = true;  // the marks reached a root
}

void Transform::MarkLayoutPlaced() {
  GameObject* object = gameObject();
  if (!object) return;  // not attached yet: the object's creation marks it
  // A root has no parent to lay it out again, so it marks itself.
  GameObject* p = object->parent();
  (p ? p->transform() : this)->Mark(kLayoutSelf);
}

void Transform::MarkLayoutChanged() {
  GameObject* object = gameObject();
  if (!object) return;
  Mark(kLayoutSelf);
  if (GameObject* p = object->parent()) p->transform()->Mark(kLayoutSelf);
}

void Transform::MarkLayoutResized() {
  GameObject* object = gameObject();
  if (!object) return;
  Mark(kLayoutSubtree);
  if (GameObject* p = object->parent()) p->transform()->Mark(kLayoutSelf);
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[index]->transform();
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }

Transform* Transform::Find(std::string_view name) const {
  for (auto& child : gameObject()->children())
    if (child->name() == name) return child->transform();
  return nullptr;
}

}  // namespace engine
