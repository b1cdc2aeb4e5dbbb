/*
 * Creates tweens and adjusts them through their handles, while the values live in the
 * TweenManager. The public functions pass through helpers that end in Start, which checks the
 * numbers, allocates a slot and fills it. A tween's data is split between a TweenSlot and a
 * TweenHot under the same index. Refused input logs a warning and returns an inactive handle, so
 * callers can go on chaining without a check. Setters that change the delay or the loops call
 * Measure again afterwards.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenManager& Manager() { return TweenManager::Get(); }

float NonNegativeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

int NormalizedLoops(int count) { return count < 0 ? -1 : count == 0 ? 1 : count; }

bool AllFinite(const float* values, int count) {
  for (int k = 0; k < count; ++k) {
    if (!std::isfinite(values[k])) return false;
  }
  return true;
}

// The default handle refers to no tween, so the Find calls made after Start skip their extra
// setup.
Tween Refuse(std::string_view what, std::string_view why) {
  Debug::LogWarning(std::string("tween::").append(what).append(": ").append(why));
  return Tween();
}

// Checks the common input and fills a fresh slot; an inactive handle when the input is refused.
Tween Start(std::string_view what, Object* target, TweenProperty property, const float* end, int components,
            float duration) {
  // All checks come before Allocate, so a refusal leaves no half-filled slot behind.
  if (!AllFinite(end, components)) return Refuse(what, "refused a non-finite end value");
  if (!std::isfinite(duration)) return Refuse(what, "refused a non-finite duration");
  TweenManager& m = Manager();
  std::uint32_t index = m.Allocate(false);
  TweenSlot& s = m.At(index);
  TweenHot& h = m.Hot(index);
  h.property = property;
  h.components = static_cast<std::uint8_t>(components);
  h.duration = duration;
  // Zero stands in for the inverse when the duration is zero or negative, which avoids a division
  // by zero.
  h.inverseDuration = duration > 0 ? 1.0 / duration : 0.0;
  // Must follow the assignment of the duration; the Delay and Loops setters repeat it for the same
  // reason.
  h.Measure();
  // The values are copied into the slot, so callers may pass pointers to their locals or
  // parameters.
  for (int k = 0; k < components; ++k) s.end[k] = end[k];
  // A null target is accepted here and leaves the tween without one; StartTransform refuses null
  // before it gets this far.
  if (target) m.SetTarget(index, target->instanceId());
  return m.MakeTween(index);
}

Tween StartTransform(std::string_view what, Transform* target, TweenProperty property, const float* end, int components,
                     float duration) {
  if (!target) return Refuse(what, "needs a target transform");
  return Start(what, target, property, end, components, duration);
}

Tween StartVector3(std::string_view what, Transform* target, TweenProperty property, Vector3 v, float duration) {
  float end[3] = {v.x, v.y, v.z};
  return StartTransform(what, target, property, end, 3, duration);
}

Tween StartScalar(std::string_view what, Transform* target, TweenProperty property, float v, float duration) {
  return StartTransform(what, target, property, &v, 1, duration);
}

// Only the z angle is animated; x and y of the euler angles are ignored. The mode is set through a
// fresh lookup because Start may have refused the input.
Tween StartRotation(std::string_view what, Transform* target, TweenProperty property, Vector3 euler, float duration,
                    RotateMode mode) {
  Tween t = StartScalar(what, target, property, euler.z, duration);
  if (TweenSlot* s = Manager().Find(t.index(), t.generation())) s->rotateMode = mode;
  return t;
}

// Starts a tween that reads and writes its value through callbacks. Both must be set, but the
// target may be null, since it only ties the tween to an object.
template <class T>
Tween StartAccess(Object* target, tween::Accessor<T> access, const float* end, int components, TweenProperty property,
                  float duration) {
  if (!access.get || !access.set) return Refuse("To", "needs both a getter and a setter");
  Tween t = Start("To", target, property, end, components, duration);
  if (TweenSlot* s = Manager().Find(t.index(), t.generation())) {
    // A float accessor is split: the getter goes into the slot and the setter into the hot data,
    // where Value also puts its setter. The other types keep the pair together in the slot.
    if constexpr (std::is_same_v<T, float>) {
      s->access = std::move(access.get);
      Manager().Hot(t.index()).setFloat = std::move(access.set);
    } else {
      s->access = std::move(access);
    }
  }
  return t;
}

}  // namespace

Tween& Tween::Ease(engine::Ease ease) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) {
    // A value outside the enum becomes the default ease. The type is written engine::Ease because
    // this method's name hides it inside the class.
    s->ease = static_cast<int>(ease) < static_cast<int>(engine::Ease::Count) ? ease : kDefaultEase;
  }
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) {
    // A negative or non-finite delay counts as 0.
    s->delay = NonNegativeSeconds(seconds);
    s->Measure();
  }
  return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) {
    s->loops = NormalizedLoops(count);
    // A tween inside a sequence cannot be endless, so Loops(-1) on a placed child means one pass.
    // A tween without a parent keeps -1.
    if (s->parent != kNoSlot && s->loops < 0) s->loops = 1;
    s->loopType = type;
    s->Measure();
  }
  return *this;
}

Tween& Tween::Relative(bool on) {
  if (TweenSlot* s = Manager().Find(_index, _generation)) s->relative = on;
  return *this;
}

WaitUntil RoutineWait(const Tween& tween) {
  // Captures a copy of the handle, so a temporary tween can be awaited.
  return {[tween] { return Manager().Ended(tween.index(), tween.generation()); }};
}

namespace tween {
namespace detail {

Tween StartTo(Object* target, Accessor<float> access, float end, float duration) {
  return StartAccess(target, std::move(access), &end, 1, TweenProperty::Float, duration);
}

// The vector and colour overloads flatten their end value into an array in component order, whose
// length must match the count passed on. The accessor is moved along, as it is not used here
// again.
Tween StartTo(Object* target, Accessor<Vector2> access, Vector2 end, float duration) {
  float v[2] = {end.x, end.y};
  return StartAccess(target, std::move(access), v, 2, TweenProperty::Vector2, duration);
}

Tween StartTo(Object* target, Accessor<Vector3> access, Vector3 end, float duration) {
  float v[3] = {end.x, end.y, end.z};
  return StartAccess(target, std::move(access), v, 3, TweenProperty::Vector3, duration);
}

Tween StartTo(Object* target, Accessor<Color> access, Color end, float duration) {
  float v[4] = {end.r, end.g, end.b, end.a};
  return StartAccess(target, std::move(access), v, 4, TweenProperty::Color, duration);
}

}  // namespace detail

Tween Move(Transform* target, Vector3 world, float duration) {
  return StartVector3("Move", target, TweenProperty::Position, world, duration);
}
Tween MoveX(Transform* target, float x, float duration) {
  return StartScalar("MoveX", target, TweenProperty::PositionX, x, duration);
}
Tween MoveY(Transform* target, float y, float duration) {
  return StartScalar("MoveY", target, TweenProperty::PositionY, y, duration);
}
Tween LocalMove(Transform* target, Vector3 local, float duration) {
  return StartVector3("LocalMove", target, TweenProperty::LocalPosition, local, duration);
}
Tween LocalMoveX(Transform* target, float x, float duration) {
  return StartScalar("LocalMoveX", target, TweenProperty::LocalPositionX, x, duration);
}
Tween LocalMoveY(Transform* target, float y, float duration) {
  return StartScalar("LocalMoveY", target, TweenProperty::LocalPositionY, y, duration);
}
Tween Rotate(Transform* target, Vector3 euler, float duration, RotateMode mode) {
  return StartRotation("Rotate", target, TweenProperty::Rotation, euler, duration, mode);
}
Tween LocalRotate(Transform* target, Vector3 euler, float duration, RotateMode mode) {
  return StartRotation("LocalRotate", target, TweenProperty::LocalRotation, euler, duration, mode);
}
Tween Scale(Transform* target, Vector3 scale, float duration) {
  return StartVector3("Scale", target, TweenProperty::LocalScale, scale, duration);
}
// Scales all three axes to the same value, z included.
Tween Scale(Transform* target, float scale, float duration) {
  return StartVector3("Scale", target, TweenProperty::LocalScale, {scale, scale, scale}, duration);
}
Tween ScaleX(Transform* target, float x, float duration) {
  return StartScalar("ScaleX", target, TweenProperty::LocalScaleX, x, duration);
}
Tween ScaleY(Transform* target, float y, float duration) {
  return StartScalar("ScaleY", target, TweenProperty::LocalScaleY, y, duration);
}

// Animates a bare number and hands it to the setter, with no target object, so KillAll with a
// target does not reach it unless one is attached later.
Tween Value(float from, float to, float duration, std::function<void(float)> set) {
  if (!set) return Refuse("Value", "needs a setter");
  if (!std::isfinite(from)) return Refuse("Value", "refused a non-finite start value");
  Tween t = Start("Value", nullptr, TweenProperty::Float, &to, 1, duration);
  if (TweenSlot* s = Manager().Find(t.index(), t.generation())) {
    TweenHot& h = Manager().Hot(t.index());
    // There is no getter to read a start value from, so the given one is stored and marked as
    // fixed.
    s->fixedFrom = true;
    h.from[0] = from;
    h.setFloat = std::move(set);
  }
  return t;
}

// Null kills nothing and returns 0. It is caught here because the id is read from the object.
int KillAll(Object* target, bool complete) { return target ? Manager().KillAll(target->instanceId(), complete) : 0; }

int ActiveCount() { return Manager().activeCount(); }

}  // namespace tween
}  // namespace engine
