/*
 * Computes a rectangle's size and place from its anchors, pivot, size delta and anchored position,
 * relative to the parent's rectangle. rect() works its way up through the parent rectangles on
 * each call, while the methods ending in In take a parent rectangle the caller already has. A
 * shared table of flags lets Of recognise rectangles without a dynamic cast, and uiParts caches
 * the object's UI components until its component list changes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

// One flag per object slot: whether the object in that slot is a layout rectangle. Never freed,
// so rectangles destroyed during program exit can still clear their flag.
std::vector<bool>& rectSlots() {
  static auto* slots = new std::vector<bool>();
  return *slots;
}

std::size_t SlotOf(const Object* object) { return static_cast<std::size_t>(object->instanceId() & 0xffffffffu); }

float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxisValue(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform::RectTransform() {
  auto& slots = rectSlots();
  std::size_t slot = SlotOf(this);
  // Half as much again in reserve: slot 100 grows the table to 151.
  if (slot >= slots.size()) slots.resize(slot + 1 + slot / 2);
  slots[slot] = true;
}

// A stale flag would make Of cast a plain transform that later took this slot.
RectTransform::~RectTransform() { rectSlots()[SlotOf(this)] = false; }

RectTransform* RectTransform::Of(Transform* transform) {
  if (!transform) return nullptr;
  auto& slots = rectSlots();
  std::size_t slot = SlotOf(transform);
  // The cast is valid only because the constructor sets this flag and the destructor clears it.
  return slot < slots.size() && slots[slot] ? static_cast<RectTransform*>(transform) : nullptr;
}

const RectTransform* RectTransform::Of(const Transform* transform) { return Of(const_cast<Transform*>(transform)); }

Vector2 RectTransform::offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
  return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

// Moves the lower-left corner and leaves offsetMax alone. With pivot 0.5, size delta 100 and
// position 0, going from -50 to -30 gives size 80 and position 10, so the far side stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 delta = v - offsetMin();
  Resize(_sizeDelta, _sizeDelta - delta);
  Place(_anchoredPosition, _anchoredPosition + Vector2::Scale(delta, Vector2::one() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 delta = v - offsetMax();
  Resize(_sizeDelta, _sizeDelta + delta);
  Place(_anchoredPosition, _anchoredPosition + Vector2::Scale(delta, _pivot));
}

// Local space has its origin at the pivot. A parent 400 wide with anchors 0 to 1 and size delta
// -40 gives 360.
Rect RectTransform::RectIn(const Rect& parent) const {
  float w = std::max(0.0f, parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x);
  float h = std::max(0.0f, parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y);
  return {-_pivot.x * w, -_pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
  Vector2 p = AnchorReference(parent) + _anchoredPosition;
  return {p.x, p.y, _z};
}

Affine RectTransform::LocalAffineIn(const Rect& parent) const {
  Vector3 p = LocalPositionIn(parent);
  Vector3 s = localScale();
  if (localRotationZ() != 0) return Affine::TRS(p, localRotationZ(), s);
  Affine m;  // unrotated: no trigonometry on the common path
  m.a = s.x;
  m.d = s.y;
  m.tx = p.x;
  m.ty = p.y;
  m.tz = p.z;
  return m;
}

Rect RectTransform::parentRect() const {
  Transform* p = parent();
  if (auto* rt = Of(p)) return rt->rect();
  return {};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vector3 RectTransform::localPosition() const { return LocalPositionIn(parentRect()); }

void RectTransform::SetLocalPosition(Vector3 p) {
  // Inverts LocalPositionIn by taking the anchor reference off again.
  Place(_anchoredPosition, Vector2{p.x, p.y} - AnchorReference(parentRect()));
  Place(_z, p.z);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  // The anchors already supply this much, so only the rest goes into the size delta: 250 wanted,
  // span 200, delta 50.
  float span = AxisValue(parentRect().size(), a) * (AxisValue(_anchorMax, a) - AxisValue(_anchorMin, a));
  Vector2 sizeDelta = _sizeDelta;
  SetAxisValue(sizeDelta, a, size - span);
  Resize(_sizeDelta, sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  // Copies keep the other axis as it was.
  Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, sizeDelta = _sizeDelta, position = _anchoredPosition;
  SetAxisValue(anchorMin, axis, anchor);
  SetAxisValue(anchorMax, axis, anchor);
  SetAxisValue(sizeDelta, axis, size);
  float pivot = AxisValue(_pivot, axis);
  // The pivot's distance from the edge, negative from the far end: inset 10, size 100, pivot 0.5
  // gives 60 or -60.
  SetAxisValue(position, axis, fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot);
  Resize(_anchorMin, anchorMin);
  Resize(_anchorMax, anchorMax);
  Resize(_sizeDelta, sizeDelta);
  Place(_anchoredPosition, position);
}

const RectTransform::UiParts& RectTransform::uiParts() const {
  // Components are only ever appended or removed, and ids are never reused, so the count and
  // the id of the last component change whenever the list does.
  const auto& components = gameObject()->components();
  std::uint64_t lastId = components.empty() ? 0 : components.back()->instanceId();
  if (components.size() == _partsCount && lastId == _partsLastId) return _parts;
  _partsCount = components.size();
  _partsLastId = lastId;
  // Cleared first, since the loop appends to graphics and groups.
  _parts = UiParts{};
  for (auto& c : components) {
    Component* component = c.get();
    if (auto* g = dynamic_cast<Graphic*>(component)) _parts.graphics.push_back(g);
    if (auto* l = dynamic_cast<LayoutGroup*>(component)) _parts.groups.push_back(l);
    // The first canvas, mask and scroll rect win; graphics and groups are all kept.
    if (!_parts.canvas) _parts.canvas = dynamic_cast<Canvas*>(component);
    if (!_parts.mask) _parts.mask = dynamic_cast<Mask*>(component);
    if (!_parts.scroll) _parts.scroll = dynamic_cast<ScrollRect*>(component);
  }
  return _parts;
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  GetLocalCorners(out);
  Affine m = localToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

}  // namespace engine::ui
