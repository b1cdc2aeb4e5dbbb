// The tweening library: tweens of transforms and of any getter/setter pair, built step by step
// (`tween::Move(body, to, 0.25f).Ease(Ease::OutQuad).Delay(0.1f).OnComplete(next)`). Handles are
// {index, generation} values into one pooled store; a stale handle is inert. Relies on the core
// frame loop (Phase::Tweens, joined by tween::Install), Time for the scaled/unscaled clocks and Ref-style object ids.
//
// Notes for callers:
// - Start values are read when a tween starts (after its delay), so a delayed tween begins from
//   wherever its target is at that moment. Value() tweens start from their given `from`.
// - Loops: n <= -1 is endless, 0 counts as 1. A tween placed in a sequence cannot loop endlessly
//   (its loops count as 1 there). Loops do not apply to a zero-length tween.
// - A tween with zero or negative duration completes on its next update with its end value.
//   Non-finite end values or durations, a missing target transform and a missing getter or
//   setter are refused: an inactive handle plus one warning line. Negative or non-finite
//   delays count as 0.
// - Set a tween's options before placing it in a sequence; the sequence measures it then.
// - Tweens that use the scaled clock do not move at all in frames where their clock does not
//   (time scale 0); unscaled tweens use the real frame time.
// - A tween or sequence started from a completion (OnComplete, or a callback placed in a
//   sequence) plays the part of the frame left after that moment, so chains keep their timing;
//   one started from any other tween callback takes its first step on the next frame.
// - KillAll(target) matches the exact target given: the tweens of an object's transform are not
//   the tweens of the object. Kill(true) from inside a tween's own callbacks ends it once.
// - Beyond the first published shape: ScaleX/ScaleY, Sequence::Target and InsertCallback,
//   tween::ActiveCount, and Accessor<T> (the getter/setter pair To<T> stores).
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;
class Sequence;

enum class LoopType : std::uint8_t { Restart, Yoyo };
// Fast turns the shortest way to the end angle; FastBeyond360 turns by the full difference
// (0 -> 360 is one whole turn).
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;

  Tween& Ease(engine::Ease ease);
  // Seconds before the tween starts; negative or non-finite values count as 0.
  Tween& Delay(float seconds);
  Tween& Loops(int count, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& Relative(bool on = true);
  // Kill(true) jumps to the end value (of the last loop; of the current loop when endless).

 private:
  friend class TweenManager;
  Tween(std::uint32_t index, std::uint32_t generation) : TweenHandle(index, generation) {}
};

// `co_await tween;` in a routine goes on once the tween has completed, been killed or lost its
// target (at once when that has already happened).
WaitUntil RoutineWait(const Tween& tween);

namespace tween {

template <class T>
struct Accessor {
  std::function<T()> get;
  std::function<void(T)> set;
};

namespace detail {
Tween StartTo(Object* target, Accessor<float> access, float end, float duration);
Tween StartTo(Object* target, Accessor<Vector2> access, Vector2 end, float duration);
Tween StartTo(Object* target, Accessor<Vector3> access, Vector3 end, float duration);
Tween StartTo(Object* target, Accessor<Color> access, Color end, float duration);
template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;
}  // namespace detail

// World position: all axes, or one axis keeping the others as they are at each step.
Tween Move(Transform* target, Vector3 world, float duration);
Tween MoveX(Transform* target, float x, float duration);
Tween MoveY(Transform* target, float y, float duration);
// Local position (what the parent sees).
Tween LocalMove(Transform* target, Vector3 local, float duration);
Tween LocalMoveX(Transform* target, float x, float duration);
Tween LocalMoveY(Transform* target, float y, float duration);
// Rotation about the axis facing the viewer (euler.z, degrees); world or local.
Tween Rotate(Transform* target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Local scale: all three axes, the same factor on all three, or one axis.
Tween Scale(Transform* target, Vector3 scale, float duration);
Tween Scale(Transform* target, float scale, float duration);
Tween ScaleX(Transform* target, float x, float duration);
Tween ScaleY(Transform* target, float y, float duration);

// Any value of the target reached through a getter and a setter (float, Vector2, Vector3,
// Color). The target (may be null) is what KillAll looks up and what ends the tween when gone.
template <class T>
Tween To(Object* target, std::function<std::type_identity_t<T>()> get, std::function<void(std::type_identity_t<T>)> set,
         T end, float duration) {
  static_assert(detail::kTweenable<T>, "To<T> tweens float, Vector2, Vector3 or Color");
  return detail::StartTo(target, Accessor<T>{std::move(get), std::move(set)}, end, duration);
}

// A plain number from `from` to `to`, handed to `set` at every step; no target.
Tween Value(float from, float to, float duration, std::function<void(float)> set);

// An empty sequence, started on the next update unless something is placed in it first.
Sequence NewSequence();

// Joins the tween phase of the frame (once per process; later calls do nothing). The program and
// test fixtures call it (or engine::InstallModules) before the first frame.
void Install();

// Kills every tween and sequence whose target is `target`; returns how many were killed.
int KillAll(Object* target, bool complete = false);
// Tweens and sequences alive now (for tests and leak checks).
int ActiveCount();

}  // namespace tween
}  // namespace engine

#include "engine/tween/Sequence.h"
