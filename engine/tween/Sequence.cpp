/*
 * Builds a sequence by forwarding each call to the TweenManager, which owns the state; a Sequence
 * is just an index and a generation. Each builder method looks its slot up first and does nothing
 * when the handle no longer matches, then returns itself for chaining. Append calls place items at
 * the current duration, Insert calls at a given time, and Join at lastPlaced.
 */
#include "engine/tween/Sequence.h"

#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenManager& Manager() { return TweenManager::Get(); }

// Negative, infinite and NaN times count as 0.
double NonNegativeTime(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) {
    Manager().Place(_index, tween.index(), tween.generation(), s->duration);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenHot* h = Manager().FindHot(_index, _generation); h && !h->started) {
    // The pause counts as the item placed last. With a duration of 2, an interval of 1 sets
    // lastPlaced to 2 and the duration to 3, so a following Join starts at 2, together with the
    // pause.
    Manager().At(_index).lastPlaced = h->duration;
    h->duration = static_cast<float>(h->duration + NonNegativeTime(seconds));
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) {
    Manager().PlaceCallback(_index, s->duration, std::move(action));
  }
  return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
  if (Manager().Find(_index, _generation)) {
    Manager().Place(_index, tween.index(), tween.generation(), NonNegativeTime(time));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Action action) {
  if (Manager().Find(_index, _generation)) {
    Manager().PlaceCallback(_index, NonNegativeTime(time), std::move(action));
  }
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (TweenSlot* s = Manager().Find(_index, _generation)) {
    Manager().Place(_index, tween.index(), tween.generation(), s->lastPlaced);
  }
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  TweenHot* s = Manager().FindHot(_index, _generation);
  TweenHot* child = Manager().FindHot(tween.index(), tween.generation());
  // Checked before anything moves: shifting first and then failing to place the child would leave
  // a gap at the start.
  if (!s || s->started || !child || child->parent != kNoSlot || child->started) {
    return Append(tween);  // not placeable: Append reports why
  }
  // Makes room, then fills it: items at 0 and 2 with a child of length 1 move to 1 and 3, and the
  // child goes in at 0. The reverse order would shift the child too.
  Manager().ShiftItems(_index, TweenManager::ChildLength(*child));
  Manager().Place(_index, tween.index(), tween.generation(), 0, true);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenHot* s = Manager().FindHot(_index, _generation); s && !s->started) {
    Manager().ShiftItems(_index, NonNegativeTime(seconds));
  }
  return *this;
}

Sequence& Sequence::Delay(float seconds) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) s->delay = static_cast<float>(NonNegativeTime(seconds));
  return *this;
}

Sequence& Sequence::Loops(int count, LoopType type) {
  if (TweenHot* s = Manager().FindHot(_index, _generation)) {
    // Any negative count becomes -1, for endless, and 0 plays once.
    s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}

Sequence& Sequence::Target(Object* target) {
  if (Manager().Find(_index, _generation)) Manager().SetTarget(_index, target ? target->instanceId() : 0);
  return *this;
}

WaitUntil RoutineWait(const Sequence& sequence) {
  // The handle is captured by copy, so the wait does not depend on the caller's Sequence object
  // staying alive.
  return {[sequence] { return Manager().Ended(sequence.index(), sequence.generation()); }};
}

namespace tween {

Sequence NewSequence() {
  TweenManager& m = Manager();
  return m.MakeSequence(m.Allocate(true));
}

}  // namespace tween
}  // namespace engine
