// A timeline of tweens, intervals and callbacks driven as one: items are placed by time, the
// sequence advances on its own clock and moves its children to match; it loops as a whole.
// Part of the tweening library (Tween.h); the sequence's own time is linear (no ease).
#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence {
 public:
  Sequence() = default;

  // Places the tween after everything placed so far. The tween must not have started yet and
  // must not belong to another sequence; otherwise it is left alone and a warning is logged.
  Sequence& Append(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
  // Places the tween (or callback) at `time` seconds from the sequence's start.
  Sequence& Insert(float time, Tween tween);
  Sequence& InsertCallback(float time, Action action);
  // Places the tween at the start time of the item placed last.
  Sequence& Join(Tween tween);
  // Places the tween (or a pause) at the start, moving everything placed so far later.
  Sequence& Prepend(Tween tween);
  Sequence& PrependInterval(float seconds);

  Sequence& Delay(float seconds);
  Sequence& Loops(int count, LoopType type = LoopType::Restart);
  Sequence& Unscaled(bool on = true);
  // Kill(target) and KillAll(target) find the sequence through this target.
  Sequence& Target(Object* target);
  Sequence& OnStart(Action action);
  Sequence& OnUpdate(Action action);
  Sequence& OnComplete(Action action);

  // Stops the sequence and its children. With `complete`, it first plays the rest of its
  // timeline at once (to the end of the current loop when endless), callbacks included.
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds of one loop, without the delay.
  float Duration() const;

  explicit operator bool() const { return IsActive(); }
  std::uint32_t index() const { return _index; }
  std::uint32_t generation() const { return _generation; }
  friend bool operator==(const Sequence& a, const Sequence& b) = default;

 private:
  friend class TweenManager;
  Sequence(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

// `co_await sequence;` in a routine goes on once the sequence has completed, been killed or lost
// its target (at once when that has already happened).
WaitUntil RoutineWait(const Sequence& sequence);

}  // namespace engine
