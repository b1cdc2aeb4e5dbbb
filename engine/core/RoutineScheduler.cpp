/*
 * Carries routines from one wait to the next. An awaiter files the suspended coroutine in one of
 * four queues, and ResumeTimed or ResumeEndOfFrame later takes it out and resumes it. Each queue
 * entry names its slot and generation, so entries of a routine that has ended are skipped rather
 * than searched for and removed. Code run by a routine may stop that same routine, so running code
 * is only flagged, and AfterResume does the release once control is back here.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler& Scheduler() {
  static RoutineScheduler& scheduler = *new RoutineScheduler;  // never destroyed, like the world
  return scheduler;
}

// ---- awaiters of Routine ------------------------------------------------------------------

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // The outermost routine is only marked finished here, because its frame is still inside
  // resume(); AfterResume releases it.
  if (!p.continuation) {
    Scheduler().Finished(p.slot);
    return;
  }
  // A child that ends inside its parent's co_await just stops; the parent sees it done.
  if (!p.parentSuspended) return;
  // Otherwise the parent goes on from here. It destroys this frame when its co_await ends, so
  // the frame is handed to the scheduler to destroy once the whole resume has unwound.
  p.resumingParent = true;
  coro::coroutine_handle<> parent = p.continuation;
  parent.resume();
}

template <>
void Routine::WaitAwaiter<NextFrame>::await_suspend(Handle h) noexcept {
  Scheduler().WaitFrame(h.promise().slot, h);
}
template <>
void Routine::WaitAwaiter<WaitForSeconds>::await_suspend(Handle h) noexcept {
  Scheduler().WaitSeconds(h.promise().slot, h, wait.seconds, false);
}
template <>
void Routine::WaitAwaiter<WaitForSecondsRealtime>::await_suspend(Handle h) noexcept {
  Scheduler().WaitSeconds(h.promise().slot, h, wait.seconds, true);
}
template <>
void Routine::WaitAwaiter<EndOfFrame>::await_suspend(Handle h) noexcept {
  Scheduler().WaitEndOfFrame(h.promise().slot, h);
}
template <>
void Routine::WaitAwaiter<WaitUntil>::await_suspend(Handle h) noexcept {
  Scheduler().WaitPredicate(h.promise().slot, h, &wait.predicate);
}

// The awaiter owns the child's frame. When the child's own final step is resuming the parent, that
// step is still on the stack, so destruction is put off. Otherwise the child is suspended or done
// and goes at once, along with any child it awaits in turn.
Routine::ChildAwaiter::~ChildAwaiter() {
  if (!child) return;
  if (child.promise().resumingParent)
    Scheduler().DestroyLater(child);
  else
    child.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  auto& p = child.promise();
  // Set before the child runs, since its first wait files itself under this slot; nested routines
  // thus all share the outermost routine's slot.
  p.slot = parent.promise().slot;
  p.continuation = parent;
  p.parentSuspended = false;
  child.resume();
  if (child.done()) return false;
  p.parentSuspended = true;
  return true;
}

// ---- scheduler ----------------------------------------------------------------------------

RoutineId RoutineScheduler::Start(Routine routine, Behaviour* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  std::uint32_t index = _slots.Acquire();
  Slot& s = At(index);
  s = Slot{h, owner};
  if (owner) owner->_routineCount++;
  h.promise().slot = index;
  _running++;
  // Taken before the first resume: a routine that ends without waiting is released inside
  // AfterResume, which changes the generation, so the id returned is already stale.
  RoutineId id{index, _slots.Generation(index)};
  s.running = true;
  _depth++;
  h.resume();
  _depth--;
  AfterResume(index);
  return id;
}

void RoutineScheduler::AfterResume(std::uint32_t index) {
  Slot& s = At(index);
  s.running = false;
  if (s.finished || s.stopRequested) Release(index);
  // With resumes nested, an outer one may still be inside a listed frame's final step, so only the
  // outermost empties the list. It is moved out first so that the loop does not walk a list that
  // could grow.
  if (_depth == 0 && !_destroyLater.empty()) {
    auto frames = std::move(_destroyLater);
    _destroyLater.clear();
    for (auto frame : frames) frame.destroy();
  }
}

void RoutineScheduler::DestroyLater(coro::coroutine_handle<> frame) { _destroyLater.push_back(frame); }

// The slot is given up before the frame is destroyed, so destructors running in that frame find
// the routine's id stale. Entries left in the queues go stale too: after slot 3 moves from
// generation 1 to 2, an entry {3, 1} is ignored.
void RoutineScheduler::Release(std::uint32_t index) {
  if (!_slots.Live(index)) return;
  Slot& s = At(index);
  Routine::Handle root = s.root;
  s.root = {};
  if (s.owner) s.owner->_routineCount--;
  s.owner = nullptr;
  _slots.Release(index);
  _running--;
  if (root) root.destroy();  // destroys awaited children held in its frame too
}

void RoutineScheduler::Stop(RoutineId id) {
  if (!_slots.Live(id.slot, id.generation)) return;
  Slot& s = At(id.slot);
  if (s.running)
    s.stopRequested = true;
  else
    Release(id.slot);
}

void RoutineScheduler::StopAllOf(Behaviour* owner) {
  if (!owner || owner->_routineCount == 0) return;
  for (std::uint32_t i = 1; i < _slots.end(); ++i) {
    if (!_slots.Live(i)) continue;
    Slot& s = At(i);
    if (s.owner != owner) continue;
    if (s.running)
      s.stopRequested = true;
    else
      Release(i);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  if (!_slots.Live(id.slot, id.generation)) return false;
  const Slot& s = _slots.Get<Slot>(id.slot);
  return !s.stopRequested && !s.finished;
}

RoutineScheduler::Waiting RoutineScheduler::MakeWaiting(std::uint32_t slot, coro::coroutine_handle<> h) const {
  return Waiting{slot, _slots.Generation(slot), h, Time::frameCount(), false, {0.0}};
}

void RoutineScheduler::WaitFrame(std::uint32_t slot, coro::coroutine_handle<> h) {
  _frameWaits.push_back(MakeWaiting(slot, h));
}

void RoutineScheduler::WaitSeconds(std::uint32_t slot, coro::coroutine_handle<> h, float seconds, bool realtime) {
  Waiting w = MakeWaiting(slot, h);
  w.realtime = realtime;
  // A wait of 0.5 begun at 12.25 is due at 12.75. A zero or negative wait is due at once, yet
  // still lasts until a later frame because ResumeTimed also compares frames.
  w.wakeTime = (realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + seconds;
  _timeWaits.push_back(w);
}

void RoutineScheduler::WaitEndOfFrame(std::uint32_t slot, coro::coroutine_handle<> h) {
  _endWaits.push_back(MakeWaiting(slot, h));
}

void RoutineScheduler::WaitPredicate(std::uint32_t slot, coro::coroutine_handle<> h,
                                     const std::function<bool()>* predicate) {
  Waiting w = MakeWaiting(slot, h);
  w.predicate = predicate;
  _untilWaits.push_back(w);
}

void RoutineScheduler::Finished(std::uint32_t slot) { At(slot).finished = true; }

bool RoutineScheduler::Waits(const Waiting& w) const {
  return _slots.Live(w.slot, w.generation) && !_slots.Get<Slot>(w.slot).stopRequested;
}

// Asks a waiting routine's predicate; the predicate may stop that very routine, which then ends
// here (its frame, predicate included, is destroyed only once the call has returned).
bool RoutineScheduler::PredicateHolds(const Waiting& w) {
  At(w.slot).running = true;
  _depth++;
  bool holds = (*w.predicate)();
  _depth--;
  AfterResume(w.slot);
  return holds && Waits(w);
}

void RoutineScheduler::Resume(const Waiting& w) {
  if (!_slots.Live(w.slot, w.generation)) return;
  Slot& s = At(w.slot);
  if (s.stopRequested) return;
  s.running = true;
  _depth++;
  // This is the innermost waiting frame, not necessarily the root; when it ends, FinalAwaiter
  // passes control up to its parent.
  coro::coroutine_handle<> h = w.handle;
  h.resume();
  _depth--;
  AfterResume(w.slot);
}

void RoutineScheduler::ResumeTimed(int frame, double time, double unscaledTime) {
  // Waits begun on this frame resume on a later one; everything else in order of waiting.
  _frameScratch.clear();
  // Swapping first lets resumed routines file new waits in the live queue while the old entries
  // are walked. A wait begun on frame 10 is kept at frame 10 and resumes at 11.
  std::swap(_frameScratch, _frameWaits);
  for (const Waiting& w : _frameScratch) {
    if (w.frame < frame)
      Resume(w);
    else
      _frameWaits.push_back(w);
  }
  _timeScratch.clear();
  std::swap(_timeScratch, _timeWaits);
  for (const Waiting& w : _timeScratch) {
    double now = w.realtime ? unscaledTime : time;
    if (w.frame < frame && now >= w.wakeTime)
      Resume(w);
    else
      _timeWaits.push_back(w);
  }
  _untilScratch.clear();
  std::swap(_untilScratch, _untilWaits);
  for (const Waiting& w : _untilScratch) {
    // Must come before the predicate is asked: a stopped routine's frame is destroyed, and the
    // predicate lived in it.
    if (!Waits(w)) continue;
    if (w.frame < frame && PredicateHolds(w))
      Resume(w);
    else
      _untilWaits.push_back(w);
  }
}

double RoutineScheduler::SecondsToNextResume(double time, double unscaledTime, float timeScale) const {
  // An end-of-frame wait ends with whatever frame comes next; it asks for none sooner.
  if (!_frameWaits.empty() || !_untilWaits.empty()) return 0;
  double due = std::numeric_limits<double>::infinity();
  for (const Waiting& w : _timeWaits) {
    if (w.realtime)
      due = std::min(due, w.wakeTime - unscaledTime);
    else if (timeScale > 0)
      due = std::min(due, (w.wakeTime - time) / timeScale);
  }
  return due;
}

void RoutineScheduler::ResumeEndOfFrame() {
  _endScratch.clear();
  // No frame check here, so a wait begun earlier in this frame ends now, while one begun during
  // this loop goes to the next call.
  std::swap(_endScratch, _endWaits);
  for (const Waiting& w : _endScratch) Resume(w);
}

// Releases slots without looking at the running flag, so it must not be called from inside a
// routine.
void RoutineScheduler::Clear() {
  for (std::uint32_t i = 1; i < _slots.end(); ++i)
    if (_slots.Live(i)) Release(i);
  _frameWaits.clear();
  _timeWaits.clear();
  _endWaits.clear();
  _untilWaits.clear();
  for (auto frame : _destroyLater) frame.destroy();
  _destroyLater.clear();
}

}  // namespace engine
