// A timeline of tweens, intervals and callbacks driven as one: items are placed by time, the
// sequence advances on its own clock and moves its children to match; it loops as a whole.
// Part of the tweening library (Tween.h); the sequence's own time is linear (no ease).
#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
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
  // Kill(target) and KillAll(target) find the sequence through this target.
  Sequence& Target(Object* target);
  // Kill stops the children too; Kill(true) first plays the rest of the timeline at once (to the
  // end of the current loop when endless), callbacks included.

 private:
  friend class TweenManager;
  Sequence(std::uint32_t index, std::uint32_t generation) : TweenHandle(index, generation) {}
};

// `co_await sequence;` in a routine goes on once the sequence has completed, been killed or lost
// its target (at once when that has already happened).
WaitUntil RoutineWait(const Sequence& sequence);

}  // namespace engine
