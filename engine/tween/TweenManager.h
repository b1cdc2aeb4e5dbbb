// The store behind tween and sequence handles: a slot pool (addresses never move, so user
// callbacks may start or kill tweens freely), each slot split into the data a frame step reads
// and the rest; the list of running roots, and an index from target object to its
// tweens. Advanced once per frame in Phase::Tweens once tween::Install has joined it to the frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/SlotPool.h"
#include "engine/tween/Tween.h"

namespace engine {

// What a tween writes at each step.
enum class TweenProperty : std::uint8_t {
  Float,
  Vector2,
  Vector3,
  Color,  // through a getter/setter pair
  // From here on the target is a Transform.
  Position,
  PositionX,
  PositionY,
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  Rotation,
  LocalRotation,
  LocalScale,
  LocalScaleX,
  LocalScaleY,
};

inline constexpr std::uint32_t kNoSlot = 0;

struct SequenceItem {
  double at = 0;
  double length = 0;        // a child's delay plus all its loops, measured when placed
  std::uint32_t child = 0;  // slot of a child tween, kNoSlot for a callback
  std::uint32_t childGeneration = 0;
  Action callback;
};

// Getters (and the setters of tweens other than Float, whose setter is in TweenHot).
using TweenAccess = std::variant<std::monostate, std::function<float()>, tween::Accessor<Vector2>,
                                 tween::Accessor<Vector3>, tween::Accessor<Color>>;

// What one frame step of a running tween reads, in its own array so that a frame walks two
// adjacent cache lines per tween; the rest lives in TweenSlot (same index). Flags stand in for
// the emptiness of callbacks, so the step never touches a callback that is not set.
struct alignas(64) TweenHot {
  double position = 0;         // seconds since the tween began, delay included
  double inverseDuration = 0;  // 1 / duration, 0 when the duration is not positive
  // Tweens only: Total(), kept by Measure() after every change of delay, duration, loops or
  // parent (sequences change their duration while being built and compute Total() instead).
  double endTime = 0;
  std::uint64_t targetId = 0;
  float delay = 0, duration = 0;
  int loops = 1;
  std::uint32_t parent = kNoSlot;
  bool isSequence = false;
  bool started = false;
  bool unscaled = false;
  bool hasOnUpdate = false;  // the slot's onUpdate is set
  engine::Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  TweenProperty property = TweenProperty::Float;
  std::uint8_t components = 1;
  float from[4]{}, change[4]{};
  std::function<void(float)> setFloat;  // Float tweens' setter

  // Where a tween or sequence ends: its delay plus all its loops (infinite when endless).
  double Total() const {
    if (duration <= 0) return delay;
    int count = parent != kNoSlot ? std::max(loops, 1) : loops;
    return count < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * count;
  }
  void Measure() { endTime = Total(); }
};

// The rest of a tween or sequence: start/end values, callbacks, links and sequence state.
struct TweenSlot {
  bool completed = false;  // reached its end going forward (children can be rewound)
  RotateMode rotateMode = RotateMode::Fast;
  bool relative = false;
  bool fixedFrom = false;  // Value(): the start value is given, not read
  bool cycleFresh = true;  // sequences: the playhead sits at the start of a loop not yet played
  bool inRunning = false;  // still listed in the running list (slot cannot be reused yet)
  bool finishing = false;  // on its way to the end: a tween's last step, a sequence's step
  float carry = -1;        // share of this frame left when a completion started it, or -1
  float to[4]{}, end[4]{};
  int cycle = 0;  // sequences: the loop the playhead is in
  std::uint32_t targetPrev = kNoSlot, targetNext = kNoSlot;
  TweenAccess access;
  Action onUpdate, onStart, onComplete;
  std::vector<SequenceItem> items;
  double lastPlaced = 0;  // sequences: start time of the item placed last
  double stepTarget = 0;  // sequences: where the current step is heading
};

class TweenManager {
 public:
  static TweenManager& Get();

  // A fresh slot for a tween (or a sequence), already in the running list.
  std::uint32_t Allocate(bool isSequence);
  TweenSlot& At(std::uint32_t index) { return _pool.Get<TweenSlot>(index); }
  TweenHot& Hot(std::uint32_t index) { return _pool.Get<TweenHot>(index); }
  // The slot of a live handle, nullptr for a stale one.
  TweenSlot* Find(std::uint32_t index, std::uint32_t generation) {
    return FindHot(index, generation) ? &At(index) : nullptr;
  }
  TweenHot* FindHot(std::uint32_t index, std::uint32_t generation) { return _pool.Find<TweenHot>(index, generation); }
  // Completed, killed, or its target destroyed (before the next step notices it).
  bool Ended(std::uint32_t index, std::uint32_t generation) {
    TweenHot* h = FindHot(index, generation);
    return !h || (h->targetId != 0 && ResolveObject(h->targetId) == nullptr);
  }
  Tween MakeTween(std::uint32_t index) { return Tween(index, _pool.Generation(index)); }
  Sequence MakeSequence(std::uint32_t index) { return Sequence(index, _pool.Generation(index)); }
  void SetOnUpdate(std::uint32_t index, Action action) {
    At(index).onUpdate = std::move(action);
    Hot(index).hasOnUpdate = static_cast<bool>(At(index).onUpdate);
  }

  void SetTarget(std::uint32_t index, std::uint64_t targetId);
  void Kill(std::uint32_t index, bool complete);
  int KillAll(std::uint64_t targetId, bool complete);
  // Places a child in a sequence; false (with a warning) when the child cannot be placed.
  bool Place(std::uint32_t sequence, std::uint32_t child, std::uint32_t childGeneration, double at,
             bool atFront = false);
  void PlaceCallback(std::uint32_t sequence, double at, Action action);
  void ShiftItems(std::uint32_t sequence, double by);
  static double ChildLength(const TweenHot& h);
  int activeCount() const { return _active; }

  void Update();
  void Clear();

 private:
  TweenManager();
  void WarnIfNotInstalled();
  void Release(std::uint32_t index);
  void FinishNow(std::uint32_t index);
  void Reclaim();
  void DropFinishedRoots();
  void Unlink(std::uint32_t index);
  void Invoke(Action& action);
  // Runs a completion-like callback that happens `remaining` seconds before the end of the step.
  void InvokeWithCarry(Action& action, double remaining);
  void StepRoot(std::uint32_t index, TweenHot& h, float dt);

  // Moves a tween to `pos` seconds; `limit` is where it ends (its total length normally).
  void StepTween(std::uint32_t index, double pos, double limit, bool quiet = false);
  void StepRunning(std::uint32_t index, TweenHot& h, double pos);
  void StepSequence(std::uint32_t index, double pos, double limit);
  void PlaySpan(std::uint32_t index, double t0, double t1);
  void Rewind(std::uint32_t index);
  double EndOfCurrentLoop(const TweenSlot& s, const TweenHot& h) const;

  // Slot 0 is never handed out, so {0, 0} is always stale; slots never move.
  SlotPool<8, TweenHot, TweenSlot> _pool;
  std::vector<std::uint32_t> _pending;  // killed slots waiting until no callback runs
  std::vector<std::uint32_t> _reclaiming;
  std::vector<std::uint32_t> _running;
  std::vector<std::uint32_t> _targetHeads;  // by the target's object slot
  int _busy = 0;
  bool _runningChanged = false;  // a root ended or joined a sequence since the last compaction
  // While a root steps in the frame pass: its clock's delta, and the share of the frame left
  // after the moment a completion callback stands for (given to what that callback starts).
  float _stepDelta = 0;
  float _carry = -1;
  int _active = 0;
  bool _installChecked = false;
};

}  // namespace engine
