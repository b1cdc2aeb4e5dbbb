/*
 * Steps tweens and sequences once per frame and decides when their slots end. Update walks the
 * root slots: a sequence plays spans of its timeline and steps its children, a tween under way
 * takes the short path in StepRunning, and its start and end go through StepTween. Callbacks and
 * setters may kill or create tweens in the middle of a step, so ending has two stages: Release
 * makes the handle stale, and Reclaim recycles the slot once _busy is zero and the running list
 * has let go of it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// As a limit, infinity makes `pos >= limit` false at any finite time, so an endless tween needs no
// case of its own.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Index of the target's list in _targetHeads. Ids with equal low halves share a list, so a search
// must still compare the full id.
std::uint32_t ObjectSlot(std::uint64_t id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }

// Returns a slot to its defaults but keeps the item vector's capacity for the next sequence.
// Destroying the old callbacks can run user destructors, which is why Reclaim holds _busy around
// this.
void ResetSlot(TweenSlot& s, TweenHot& h) {
  std::vector<SequenceItem> items = std::move(s.items);
  items.clear();
  s = TweenSlot{};
  h = TweenHot{};
  s.items = std::move(items);
}

// Items stay ordered by start time, so children and callbacks due at the same moment act in the
// order they start; among equal times a new item goes last, or first when prepended.
void InsertItem(TweenSlot& q, SequenceItem item, bool atFront) {
  // With items at 0, 1 and 1, a new item at 1 goes to index 3, or to index 1 when atFront is set.
  auto before = [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; };
  auto where = atFront ? std::lower_bound(q.items.begin(), q.items.end(), item, before)
                       : std::upper_bound(q.items.begin(), q.items.end(), item, before);
  q.items.insert(where, std::move(item));
}

// Depends on the enum order: a property that works through an accessor must be declared before
// Position.
bool IsTransformProperty(TweenProperty p) { return p >= TweenProperty::Position; }

// Only called for transform tweens, whose target is checked to be alive before each step.
Transform* TargetTransform(const TweenHot& h) { return static_cast<Transform*>(ResolveObject(h.targetId)); }

double LoopsLength(double length, int loops) {
  // Zero length wins over endless loops; otherwise such a tween would have an infinite end and
  // never complete.
  if (length <= 0) return 0;
  return loops < 0 ? kEndless : length * loops;
}

}  // namespace

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager() = default;

void tween::Install() {
  // The name must match the one WarnIfNotInstalled asks for.
  Engine::InstallModule("tween", [] {
    Engine::AddPhase(Phase::Tweens, [] {
      TweenManager::Get().Update();
      // A tween still under way moves on the next frame: the loop may not sleep.
      if (TweenManager::Get().activeCount() > 0) Application::WakeWithin(0);
    });
    // The manager outlives the run, outside its context: its handles carry generations that must
    // keep counting (a handle kept from an earlier run never finds a later tween), and a tween's
    // own callback may end the run while the manager steps it.
    Engine::OnReset([] { TweenManager::Get().Clear(); });
  });
}

std::uint32_t TweenManager::Allocate(bool isSequence) {
  if (!_installChecked) WarnIfNotInstalled();
  std::uint32_t index = _pool.Acquire();
  TweenSlot& s = At(index);
  TweenHot& h = Hot(index);
  h.isSequence = isSequence;
  s.inRunning = true;
  s.carry = _carry;
  _running.push_back(index);
  ++_active;
  return index;
}

// A tween made before the module joined the frame would never move: say so once.
void TweenManager::WarnIfNotInstalled() {
  // Set before the test, so only the first allocation pays for the check, whatever it finds.
  _installChecked = true;
  if (!Engine::IsInstalled("tween"))
    Debug::LogWarning("tweens made before engine::tween::Install(): they do not advance until it is called");
}

void TweenManager::SetTarget(std::uint32_t index, std::uint64_t targetId) {
  // Must come before targetId is overwritten: Unlink uses the old id to find the list head it may
  // have to change.
  Unlink(index);
  if (targetId == 0) return;
  TweenSlot& s = At(index);
  std::uint32_t objectSlot = ObjectSlot(targetId);
  if (objectSlot >= _targetHeads.size()) _targetHeads.resize(objectSlot + 1, kNoSlot);
  Hot(index).targetId = targetId;
  s.targetPrev = kNoSlot;
  // New entries go to the head, so the list runs from the latest to the earliest; KillAll walks
  // its copy backwards to undo that.
  s.targetNext = _targetHeads[objectSlot];
  if (s.targetNext != kNoSlot) At(s.targetNext).targetPrev = index;
  _targetHeads[objectSlot] = index;
}

void TweenManager::Unlink(std::uint32_t index) {
  TweenHot& h = Hot(index);
  if (h.targetId == 0) return;
  TweenSlot& s = At(index);
  if (s.targetPrev != kNoSlot) {
    At(s.targetPrev).targetNext = s.targetNext;
  } else {
    _targetHeads[ObjectSlot(h.targetId)] = s.targetNext;
  }
  if (s.targetNext != kNoSlot) At(s.targetNext).targetPrev = s.targetPrev;
  s.targetPrev = s.targetNext = kNoSlot;
  h.targetId = 0;
}

namespace {

// Id 0 means no target was given, and such a tween is never ended for want of one.
bool TargetGone(const TweenHot& h) { return h.targetId != 0 && ResolveObject(h.targetId) == nullptr; }

}  // namespace

// Ends a slot at once: its handle goes stale now, its storage is recycled once no callback runs.
void TweenManager::Release(std::uint32_t index) {
  if (!_pool.Live(index)) return;
  TweenSlot& s = At(index);
  _pool.Retire(index);
  --_active;
  _runningChanged = true;
  Unlink(index);
  // Children end with their sequence. The generation check skips a child that was already killed
  // on its own and whose slot may now hold another tween.
  for (const SequenceItem& item : s.items) {
    if (Find(item.child, item.childGeneration)) Release(item.child);
  }
  _pending.push_back(index);
}

void TweenManager::Reclaim() {
  // While a callback is on the stack, its Action and the slot references held by the step
  // functions must stay intact, so the outermost caller does the recycling.
  if (_busy > 0) return;
  ++_busy;  // a destructor of a released callback may itself kill tweens: they queue in _pending
  while (!_pending.empty()) {
    std::swap(_pending, _reclaiming);
    bool progress = false;
    for (std::uint32_t index : _reclaiming) {
      TweenSlot& s = At(index);
      // Recycling now would leave an index in _running that could come to mean a new tween, which
      // would then be listed twice.
      if (s.inRunning) {
        _pending.push_back(index);
        continue;
      }
      ResetSlot(s, Hot(index));
      _pool.Recycle(index);
      progress = true;
    }
    _reclaiming.clear();
    if (!progress) break;  // the rest waits until the running list lets go of it
  }
  --_busy;
}

void TweenManager::Invoke(Action& action) {
  if (!action) return;
  ++_busy;
  action();
  --_busy;
}

// Runs a completion so that tweens it starts get the rest of the frame. The rest is kept as a
// share, not in seconds, because the new tween may use the other clock: 0.004 s left of a 0.01 s
// scaled step gives 0.4, and an unscaled tween in a 0.02 s frame then plays 0.008 s.
void TweenManager::InvokeWithCarry(Action& action, double remaining) {
  if (!action) return;
  float saved = _carry;
  if (_stepDelta > 0) _carry = static_cast<float>(std::clamp(remaining / _stepDelta, 0.0, 1.0));
  Invoke(action);
  _carry = saved;
}

// Endless and zero loop counts are measured as one loop, so the length of a child is finite.
double TweenManager::ChildLength(const TweenHot& h) { return h.delay + LoopsLength(h.duration, std::max(h.loops, 1)); }

// Where Kill(true) has to stop. With delay 0.5, duration 2 and endless loops, position 5.5 is 5 s
// into the loops: two are done, so the current one ends at 0.5 + 3 * 2 = 6.5.
double TweenManager::EndOfCurrentLoop(const TweenSlot& s, const TweenHot& h) const {
  double total = h.Total();
  if (total < kEndless) return total;
  double active = std::max(0.0, h.position - h.delay);
  double done = h.isSequence ? s.cycle : std::floor(active / h.duration);
  return h.delay + (done + 1) * h.duration;
}

namespace {

// Reads the start value and derives the end and the change from it. The alternative held in
// s.access must match the property, since the get_if results are dereferenced unchecked. Only the
// float getter lives there; its setter is in TweenHot for the short path.
void CaptureStart(TweenSlot& s, TweenHot& h) {
  Transform* transform = IsTransformProperty(h.property) ? TargetTransform(h) : nullptr;
  float* f = h.from;
  switch (h.property) {
    case TweenProperty::Float:
      if (!s.fixedFrom) f[0] = (*std::get_if<std::function<float()>>(&s.access))();
      break;
    case TweenProperty::Vector2: {
      Vector2 v = std::get_if<tween::Accessor<Vector2>>(&s.access)->get();
      f[0] = v.x, f[1] = v.y;
      break;
    }
    case TweenProperty::Vector3: {
      Vector3 v = std::get_if<tween::Accessor<Vector3>>(&s.access)->get();
      f[0] = v.x, f[1] = v.y, f[2] = v.z;
      break;
    }
    case TweenProperty::Color: {
      Color c = std::get_if<tween::Accessor<Color>>(&s.access)->get();
      f[0] = c.r, f[1] = c.g, f[2] = c.b, f[3] = c.a;
      break;
    }
    case TweenProperty::Position: {
      Vector3 p = transform->position();
      f[0] = p.x, f[1] = p.y, f[2] = p.z;
      break;
    }
    case TweenProperty::PositionX: f[0] = transform->position().x; break;
    case TweenProperty::PositionY: f[0] = transform->position().y; break;
    case TweenProperty::LocalPosition: {
      Vector3 p = transform->localPosition();
      f[0] = p.x, f[1] = p.y, f[2] = p.z;
      break;
    }
    case TweenProperty::LocalPositionX: f[0] = transform->localPosition().x; break;
    case TweenProperty::LocalPositionY: f[0] = transform->localPosition().y; break;
    case TweenProperty::Rotation: f[0] = transform->worldRotationZ(); break;
    case TweenProperty::LocalRotation: f[0] = transform->localRotationZ(); break;
    case TweenProperty::LocalScale: {
      Vector3 p = transform->localScale();
      f[0] = p.x, f[1] = p.y, f[2] = p.z;
      break;
    }
    case TweenProperty::LocalScaleX: f[0] = transform->localScale().x; break;
    case TweenProperty::LocalScaleY: f[0] = transform->localScale().y; break;
  }
  for (int k = 0; k < h.components; ++k) {
    // From 2 with an end of 3, a relative tween goes to 5 with change 3; otherwise it goes to 3
    // with change 1.
    s.to[k] = s.relative ? h.from[k] + s.end[k] : s.end[k];
    h.change[k] = s.to[k] - h.from[k];
  }
  bool rotation = h.property == TweenProperty::Rotation || h.property == TweenProperty::LocalRotation;
  // From 350 to 10 the change becomes 20 instead of -340. A relative turn keeps its offset, so 360
  // is still a whole turn. s.to is left alone, so the last step sets exactly 10.
  if (rotation && s.rotateMode == RotateMode::Fast && !s.relative) {
    h.change[0] = Mathf::DeltaAngle(h.from[0], s.to[0]);
  }
}

// `s` is only read at the ends (progress 0 or 1), so a step in between stays on TweenHot.
void Apply(TweenSlot& s, TweenHot& h, float progress) {
  float v[4];
  for (int k = 0; k < h.components; ++k) {
    // The ends are copied, not computed, so rounding in from + change cannot leave the target
    // slightly off.
    v[k] = progress == 1 ? s.to[k] : progress == 0 ? h.from[k] : h.from[k] + h.change[k] * progress;
  }
  Transform* transform = IsTransformProperty(h.property) ? TargetTransform(h) : nullptr;
  switch (h.property) {
    case TweenProperty::Float: h.setFloat(v[0]); break;
    case TweenProperty::Vector2: std::get_if<tween::Accessor<Vector2>>(&s.access)->set({v[0], v[1]}); break;
    case TweenProperty::Vector3: std::get_if<tween::Accessor<Vector3>>(&s.access)->set({v[0], v[1], v[2]}); break;
    case TweenProperty::Color: std::get_if<tween::Accessor<Color>>(&s.access)->set({v[0], v[1], v[2], v[3]}); break;
    case TweenProperty::Position: transform->SetPosition({v[0], v[1], v[2]}); break;
    case TweenProperty::PositionX: {
      Vector3 p = transform->position();
      transform->SetPosition({v[0], p.y, p.z});
      break;
    }
    case TweenProperty::PositionY: {
      Vector3 p = transform->position();
      transform->SetPosition({p.x, v[0], p.z});
      break;
    }
    case TweenProperty::LocalPosition: transform->SetLocalPosition({v[0], v[1], v[2]}); break;
    case TweenProperty::LocalPositionX: {
      Vector3 p = transform->localPosition();
      transform->SetLocalPosition({v[0], p.y, p.z});
      break;
    }
    case TweenProperty::LocalPositionY: {
      Vector3 p = transform->localPosition();
      transform->SetLocalPosition({p.x, v[0], p.z});
      break;
    }
    case TweenProperty::Rotation: transform->SetEulerAngles({0, 0, v[0]}); break;
    case TweenProperty::LocalRotation: transform->SetLocalRotationZ(v[0]); break;
    case TweenProperty::LocalScale: transform->SetLocalScale({v[0], v[1], v[2]}); break;
    case TweenProperty::LocalScaleX: {
      Vector3 p = transform->localScale();
      transform->SetLocalScale({v[0], p.y, p.z});
      break;
    }
    case TweenProperty::LocalScaleY: {
      Vector3 p = transform->localScale();
      transform->SetLocalScale({p.x, v[0], p.z});
      break;
    }
  }
}

}  // namespace

// Raw progress (before the ease) of a tween at `pos`; `limit` is where it ends.
static float ProgressAt(const TweenHot& h, double pos, double limit) {
  if (h.duration <= 0) return pos >= limit ? 1.0f : 0.0f;
  double active = pos - h.delay;
  if (active <= 0) return 0;
  std::int64_t cycle;
  double within;
  if (pos >= limit) {
    // At the limit a plain division would land on the start of a loop that does not exist, so the
    // last loop is taken at its end. Two Yoyo loops give cycle 1, reversed, and finish on the
    // start value; three give cycle 2 and finish on the end value.
    cycle = std::max<std::int64_t>(0, std::llround((limit - h.delay) / h.duration) - 1);
    within = 1;
  } else {
    // At 0.6 s into loops of 0.5 s, cycles is 1.2: loop 1 at 0.2, or 0.8 when Yoyo reverses it.
    double cycles = active * h.inverseDuration;
    cycle = static_cast<std::int64_t>(cycles);
    within = cycles - static_cast<double>(cycle);
  }
  bool reversed = h.loopType == LoopType::Yoyo && (cycle & 1) == 1;
  return static_cast<float>(reversed ? 1 - within : within);
}

// Moves one tween to `pos`, for roots and for children, whose time is local to their item and may
// run backwards. `quiet` leaves out the callbacks, though the setter still runs. The caller must
// hold _busy, because s and h are used after user code has run.
void TweenManager::StepTween(std::uint32_t index, double pos, double limit, bool quiet) {
  TweenSlot& s = At(index);
  TweenHot& h = Hot(index);
  if (TargetGone(h)) {
    Release(index);
    return;
  }
  std::uint32_t generation = _pool.Generation(index);
  auto gone = [&] { return _pool.Generation(index) != generation; };
  bool forward = pos >= h.position;
  double overshoot = pos - limit;
  pos = std::clamp(pos, 0.0, limit);
  h.position = pos;
  if (!h.started) {
    // Inside the delay only the position moves on; the start value is not read yet.
    if (!forward || pos < h.delay) return;
    h.started = true;
    CaptureStart(s, h);
    if (!quiet) Invoke(s.onStart);
    if (gone()) return;
  }
  bool atEnd = pos >= limit;
  // Set before the setter and onUpdate run, so a Kill(true) from either goes to FinishNow instead
  // of stepping this tween again.
  if (atEnd && forward && !s.completed) s.finishing = true;
  Apply(s, h, Evaluate(h.ease, ProgressAt(h, pos, limit)));
  if (gone()) return;
  if (!quiet) Invoke(s.onUpdate);
  if (gone()) return;
  if (!atEnd) {
    // A child moved back from its end may complete again in a later loop, so both flags are
    // cleared.
    s.completed = s.finishing = false;
    return;
  }
  if (!forward || s.completed) return;
  s.completed = true;
  // A completed child keeps its slot, because its sequence may rewind it or play it backwards.
  if (h.parent != kNoSlot) {
    if (!quiet) Invoke(s.onComplete);
    return;
  }
  // Released first, so the handle is already inactive inside onComplete. The slot itself stays
  // until _busy drops.
  Release(index);
  InvokeWithCarry(s.onComplete, overshoot);
}

void TweenManager::StepSequence(std::uint32_t index, double pos, double limit) {
  TweenSlot& s = At(index);
  TweenHot& h = Hot(index);
  if (TargetGone(h)) {
    Release(index);
    return;
  }
  std::uint32_t generation = _pool.Generation(index);
  auto gone = [&] { return _pool.Generation(index) != generation; };
  // Restores the flag on each way out. While it is set, a Kill(true) from a callback ends the
  // sequence through FinishNow and does not enter this function a second time.
  struct Finishing {
    TweenSlot& slot;
    bool before;
    ~Finishing() { slot.finishing = before; }
  } finishing{s, s.finishing};
  s.finishing = true;
  double overshoot = pos - limit;
  pos = std::min(pos, limit);
  // The time this step would reach without the limit; PlaySpan subtracts a callback's own time
  // from it to find what is left of the frame.
  s.stepTarget = pos + std::max(0.0, overshoot);
  double before = std::max(0.0, h.position - h.delay);
  h.position = pos;
  if (!h.started) {
    if (pos < h.delay) return;
    h.started = true;
    Invoke(s.onStart);
    if (gone()) return;
  }
  double length = h.duration;
  if (length <= 0) {
    if (s.cycleFresh) PlaySpan(index, 0, 0);
  } else {
    double after = pos - h.delay;
    int firstCycle = s.cycle;
    // Rounded at the limit for the same reason as in ProgressAt: flooring would name one loop too
    // many.
    int lastCycle = pos >= limit ? static_cast<int>(std::llround((limit - h.delay) / length)) - 1
                                 : static_cast<int>(std::floor(after / length));
    lastCycle = std::max(lastCycle, firstCycle);
    // A long frame can cross several loops. With length 1, going from 0.9 to 1.1 plays 0.9 to 1 in
    // loop 0, then 0 to 0.1 in loop 1, or 1 to 0.9 under Yoyo.
    for (int c = firstCycle; c <= lastCycle; ++c) {
      if (c > s.cycle) {
        s.cycle = c;
        if (h.loopType == LoopType::Restart) Rewind(index);
        // After a restart, items at time 0 are due again. At a Yoyo turn they are not: the
        // backward pass has just reached them, and counting them again would run a callback twice.
        s.cycleFresh = h.loopType == LoopType::Restart;
        if (gone()) return;
      }
      double from = c == firstCycle ? before - c * length : 0;
      double to = std::min(length, after - c * length);
      bool backward = h.loopType == LoopType::Yoyo && c % 2 == 1;
      PlaySpan(index, backward ? length - from : from, backward ? length - to : to);
      if (gone()) return;
    }
  }
  Invoke(s.onUpdate);
  if (gone() || pos < limit) return;
  s.completed = true;
  Release(index);
  InvokeWithCarry(s.onComplete, overshoot);
}

// Plays a sequence's own timeline from t0 to t1 (either direction), stopping at every item
// boundary on the way so children and callbacks act in time order.
void TweenManager::PlaySpan(std::uint32_t index, double t0, double t1) {
  TweenSlot& s = At(index);
  TweenHot& h = Hot(index);
  std::uint32_t generation = _pool.Generation(index);
  auto gone = [&] { return _pool.Generation(index) != generation; };
  bool forward = t1 >= t0;
  bool includeStart = s.cycleFresh;
  s.cycleFresh = false;
  double cur = t0;
  for (;;) {
    // Finds the nearest item start or end before t1. If A ends at 1 and B starts at 1, a span from
    // 0.9 to 1.1 stops at 1, so A writes its end value before B reads its start value.
    double next = t1;
    for (const SequenceItem& item : s.items) {
      double events[2] = {item.at, item.at + item.length};
      for (int e = 0; e < (item.child == kNoSlot ? 1 : 2); ++e) {
        if (forward ? (events[e] > cur && events[e] < next) : (events[e] < cur && events[e] > next)) {
          next = events[e];
        }
      }
    }
    for (std::size_t k = 0; k < s.items.size(); ++k) {
      SequenceItem& item = s.items[k];
      if (item.child == kNoSlot) {
        // Forward covers the times after cur up to and including next, backward those before cur
        // down to and including next. Each boundary thus belongs to one span, and includeStart
        // adds the very first moment of a fresh loop.
        bool hit = forward ? (item.at > cur || (includeStart && item.at == cur)) && item.at <= next
                           : item.at < cur && item.at >= next;
        if (hit) {
          double length = h.duration;
          double local = forward ? item.at : length - item.at;
          // Turns the item's place into time on the sequence's clock. With length 2, an item at
          // 0.5 met backwards in loop 1 is due at 2 + 1.5 = 3.5; if the step reaches 3.6, 0.1 s is
          // left for what it starts.
          double when = h.delay + s.cycle * length + local;
          if (h.parent == kNoSlot) {
            InvokeWithCarry(item.callback, s.stepTarget - when);
          } else {
            Invoke(item.callback);
          }
        }
        if (gone()) return;
        continue;
      }
      TweenHot* child = FindHot(item.child, item.childGeneration);
      if (!child || (forward && next < item.at)) continue;
      double local = std::clamp(next - item.at, 0.0, item.length);
      // Nothing to do when the child has not moved, except for one not yet started and without a
      // delay: its step at 0 is the one that reads the start value.
      if (local == child->position && (child->started || local < child->delay)) continue;
      StepTween(item.child, local, item.length);
      if (gone()) return;
    }
    includeStart = false;
    cur = next;
    if (cur == t1) return;
  }
}

// Puts every started child back at its start, last placed first, without callbacks.
void TweenManager::Rewind(std::uint32_t index) {
  TweenSlot& s = At(index);
  // The order matters when children share a property. If A moves 0 to 1 and B moves 1 to 2,
  // undoing B first writes 1, then A writes 0, which is where the loop must begin.
  for (std::size_t k = s.items.size(); k-- > 0;) {
    const SequenceItem& item = s.items[k];
    TweenHot* child = FindHot(item.child, item.childGeneration);
    if (!child || !child->started) continue;
    StepTween(item.child, 0, item.length, true);
  }
}

// Kill(true) asked while the slot is already finishing (from its own callbacks): end it here
// and run its completion once, instead of stepping it again.
void TweenManager::FinishNow(std::uint32_t index) {
  TweenSlot& s = At(index);
  // A child calling this from its own onComplete is already marked completed, so the callback does
  // not run again.
  bool run = !s.completed;
  s.completed = true;
  Release(index);
  if (run) Invoke(s.onComplete);
}

void TweenManager::Kill(std::uint32_t index, bool complete) {
  TweenSlot& s = At(index);
  TweenHot& h = Hot(index);
  std::uint32_t generation = _pool.Generation(index);
  if (complete && s.finishing) {
    ++_busy;
    FinishNow(index);
    --_busy;
  } else if (complete) {
    s.finishing = true;
    float savedDelta = _stepDelta;
    // With no step length, InvokeWithCarry leaves _carry as it is: a completion caused by Kill has
    // no frame time of its own to pass on. The old value returns afterwards, since Kill may run in
    // the middle of Update.
    _stepDelta = 0;
    ++_busy;
    if (h.isSequence) {
      double end = EndOfCurrentLoop(s, h);
      StepSequence(index, end, end);
    } else {
      double end = h.parent != kNoSlot ? ChildLength(h) : EndOfCurrentLoop(s, h);
      StepTween(index, end, end);
    }
    --_busy;
    _stepDelta = savedDelta;
  }
  // A root that played to its end has released itself by now; a plain kill or a child has not.
  if (_pool.Generation(index) == generation) Release(index);
  // The newest entry can be taken off the list at once, so a tween killed right after its creation
  // is recycled without waiting for Update. Not while busy, when Update may be walking the list.
  if (_busy == 0 && !_running.empty() && _running.back() == index && !_pool.Live(index)) {
    _running.pop_back();
    s.inRunning = false;
  }
  Reclaim();
}

int TweenManager::KillAll(std::uint64_t targetId, bool complete) {
  std::uint32_t objectSlot = ObjectSlot(targetId);
  if (targetId == 0 || objectSlot >= _targetHeads.size()) return 0;
  // Handles are collected first because Kill unlinks entries and its callbacks may change the
  // list. A victim ended by an earlier one's callbacks fails the Find below and is not counted.
  std::vector<Tween> victims;
  for (std::uint32_t i = _targetHeads[objectSlot]; i != kNoSlot; i = At(i).targetNext) {
    if (Hot(i).targetId == targetId) victims.push_back(MakeTween(i));
  }
  int killed = 0;
  ++_busy;
  for (auto it = victims.rbegin(); it != victims.rend(); ++it) {
    if (!Find(it->index(), it->generation())) continue;
    Kill(it->index(), complete);
    ++killed;
  }
  --_busy;
  Reclaim();
  return killed;
}

bool TweenManager::Place(std::uint32_t sequence, std::uint32_t child, std::uint32_t childGeneration, double at,
                         bool atFront) {
  TweenSlot& q = At(sequence);
  TweenHot& qh = Hot(sequence);
  TweenHot* c = FindHot(child, childGeneration);
  const char* problem = nullptr;
  if (qh.started) {
    problem = "Sequence: cannot place into a sequence that has already started";
  } else if (!c) {
    problem = "Sequence: the tween to place is not active";
  } else if (c->parent != kNoSlot) {
    problem = "Sequence: the tween already belongs to a sequence";
  } else if (c->started || c->position > 0) {
    problem = "Sequence: the tween has already started";
  }
  if (problem) {
    Debug::LogWarning(problem);
    return false;
  }
  c->parent = sequence;
  // The child is still in _running. Update skips it because it has a parent, and the next
  // DropFinishedRoots takes it out.
  _runningChanged = true;
  if (c->loops < 1) c->loops = 1;
  c->Measure();
  double length = ChildLength(*c);
  InsertItem(q, SequenceItem{at, length, child, childGeneration, {}}, atFront);
  // The sequence lasts until its latest item ends: with duration 1, a child of 0.5 placed at 0.75
  // makes it 1.25, and one placed at 0.25 leaves it at 1.
  qh.duration = static_cast<float>(std::max<double>(qh.duration, at + length));
  q.lastPlaced = at;
  return true;
}

void TweenManager::PlaceCallback(std::uint32_t sequence, double at, Action action) {
  TweenSlot& q = At(sequence);
  TweenHot& qh = Hot(sequence);
  if (qh.started) {
    Debug::LogWarning("Sequence: cannot place into a sequence that has already started");
    return;
  }
  InsertItem(q, SequenceItem{at, 0, kNoSlot, 0, std::move(action)}, false);
  qh.duration = static_cast<float>(std::max<double>(qh.duration, at));
  q.lastPlaced = at;
}

void TweenManager::ShiftItems(std::uint32_t sequence, double by) {
  TweenSlot& q = At(sequence);
  // One shift for all items keeps their order, so no new sort is needed.
  for (SequenceItem& item : q.items) item.at += by;
  TweenHot& qh = Hot(sequence);
  qh.duration = static_cast<float>(qh.duration + by);
  q.lastPlaced += by;
}

// The common step of a started root tween that neither starts nor ends in this frame: it reads
// only TweenHot (and the slot's onUpdate when one is set).
inline void TweenManager::StepRunning(std::uint32_t index, TweenHot& h, double pos) {
  if (TargetGone(h)) {
    Release(index);
    return;
  }
  h.position = pos;
  // The caller has checked that pos lies strictly between the delay and the end, so the duration
  // is not zero here. With delay 0.5 and duration 2, pos 3 gives 1.25: loop 1 at 0.25, or 0.75
  // when reversed.
  double cycles = (pos - h.delay) * h.inverseDuration;
  auto cycle = static_cast<std::int64_t>(cycles);
  double within = cycles - static_cast<double>(cycle);
  if (h.loopType == LoopType::Yoyo && (cycle & 1) == 1) within = 1 - within;
  float eased = Evaluate(h.ease, static_cast<float>(within));
  if (h.property == TweenProperty::Float) {
    h.setFloat(h.from[0] + h.change[0] * eased);
  } else {
    Apply(At(index), h, eased);
  }
  // The setter may have killed this tween. Its slot is not recycled during Update, so the index
  // cannot mean another tween yet.
  if (h.hasOnUpdate && _pool.Live(index)) {
    ++_busy;
    At(index).onUpdate();
    --_busy;
  }
}

inline void TweenManager::StepRoot(std::uint32_t index, TweenHot& h, float dt) {
  double pos = h.position + dt;
  if (h.isSequence) {
    StepSequence(index, pos, h.Total());
    return;
  }
  double limit = h.endTime;
  // The first step has to read the start value and the last one has to complete, so both take the
  // full path.
  if (h.started && pos < limit && pos > h.delay) {
    StepRunning(index, h, pos);
  } else {
    StepTween(index, pos, limit);
  }
}

void TweenManager::Update() {
  float scaled = Time::deltaTime();
  float unscaled = Time::unscaledDeltaTime();
  ++_busy;
  // The count is fixed before the walk, so tweens created by callbacks in this pass are left for
  // the loop below.
  std::size_t count = _running.size();
  for (std::size_t k = 0; k < count && k < _running.size(); ++k) {
    std::uint32_t index = _running[k];
    TweenHot& h = Hot(index);
    if (!_pool.Live(index) || h.parent != kNoSlot) continue;
    float dt = h.unscaled ? unscaled : scaled;
    // Written this way round so that a NaN step is skipped as well.
    if (!(dt > 0)) continue;
    _stepDelta = dt;
    StepRoot(index, h, dt);
  }
  _stepDelta = 0;
  // What completions started in this pass plays the rest of the frame now (once: what those
  // start in turn waits for the next frame).
  for (std::size_t k = count; k < _running.size(); ++k) {
    std::uint32_t index = _running[k];
    TweenSlot& s = At(index);
    TweenHot& h = Hot(index);
    float carry = s.carry;
    // Used up at once, so the share counts for one frame only.
    s.carry = -1;
    if (!_pool.Live(index) || h.parent != kNoSlot || !(carry > 0)) continue;
    float dt = (h.unscaled ? unscaled : scaled) * carry;
    if (dt > 0) StepRoot(index, h, dt);
  }
  // Must come before Reclaim, which recycles only the slots the running list has let go of.
  if (_runningChanged) DropFinishedRoots();
  --_busy;
  Reclaim();
}

void TweenManager::DropFinishedRoots() {
  _runningChanged = false;
  std::size_t kept = 0;
  for (std::uint32_t index : _running) {
    TweenHot& h = Hot(index);
    if (_pool.Live(index) && h.parent == kNoSlot) {
      // Packs the survivors in place, so roots keep stepping in the order they were created.
      _running[kept++] = index;
    } else {
      At(index).inRunning = false;
    }
  }
  _running.resize(kept);
}

void TweenManager::Clear() {
  for (std::uint32_t i = 1; i < _pool.end(); ++i) {
    if (_pool.Live(i)) Release(i);
  }
  if (_busy > 0) return;  // a callback reset the engine: the running pass drops the slots
  // The marks have to go first, or Reclaim would put these slots back in the queue instead of
  // recycling them.
  for (std::uint32_t index : _running) At(index).inRunning = false;
  _running.clear();
  Reclaim();
}

}  // namespace engine
