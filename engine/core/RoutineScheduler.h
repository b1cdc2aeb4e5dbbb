// Owns every running routine in a slot table and resumes them at the frame's routine phase
// (frame, second and predicate waits) and end-of-frame phase. Queues keep their capacity between frames,
// so resuming allocates nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SlotPool.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
 public:
  RoutineId Start(Routine routine, Behaviour* owner);
  void Stop(RoutineId id);
  void StopAllOf(Behaviour* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t RunningCount() const { return _running; }

  // Called by the frame loop.
  void ResumeTimed(int frame, double time, double unscaledTime);
  void ResumeEndOfFrame();
  // Seconds of real time until a waiting routine is due at the clocks given (`timeScale` turns
  // scaled waits into real time): 0 for frame and condition waits; an end-of-frame wait
  // resumes with the next frame, whenever that comes.
  double SecondsToNextResume(double time, double unscaledTime, float timeScale) const;
  void Clear();

  // Called by the awaiters of Routine.
  void WaitFrame(std::uint32_t slot, coro::coroutine_handle<> h);
  void WaitSeconds(std::uint32_t slot, coro::coroutine_handle<> h, float seconds, bool realtime);
  void WaitEndOfFrame(std::uint32_t slot, coro::coroutine_handle<> h);
  // `predicate` lives in the awaiter, in the waiting routine's frame, for as long as it waits.
  void WaitPredicate(std::uint32_t slot, coro::coroutine_handle<> h, const std::function<bool()>* predicate);
  void Finished(std::uint32_t slot);
  // A finished child frame that cannot be destroyed while its own final step is on the stack.
  void DestroyLater(coro::coroutine_handle<> frame);

 private:
  struct Slot {
    Routine::Handle root;
    Behaviour* owner = nullptr;
    bool running = false;  // inside resume() right now
    bool stopRequested = false;
    bool finished = false;
  };
  // Kept small: every waiting routine is copied from one queue to the other once a frame.
  struct Waiting {
    std::uint32_t slot;
    std::uint32_t generation;
    coro::coroutine_handle<> handle;
    int frame;                                 // frame on which the wait began
    bool realtime;                             // second waits: on the unscaled clock
    union {                                    // each queue holds one kind of wait, so reads the member it wrote
      double wakeTime;                         // second waits
      const std::function<bool()>* predicate;  // predicate waits
    };
  };

  void Resume(const Waiting& w);
  bool Waits(const Waiting& w) const;
  bool PredicateHolds(const Waiting& w);
  void Release(std::uint32_t slot);
  void AfterResume(std::uint32_t slot);
  Waiting MakeWaiting(std::uint32_t slot, coro::coroutine_handle<> h) const;

  Slot& At(std::uint32_t index) { return _slots.Get<Slot>(index); }

  SlotPool<8, Slot> _slots;  // slots keep their address while the pool grows
  std::vector<Waiting> _frameWaits, _frameScratch;
  std::vector<Waiting> _timeWaits, _timeScratch;
  std::vector<Waiting> _endWaits, _endScratch;
  std::vector<Waiting> _untilWaits, _untilScratch;
  std::size_t _running = 0;
  int _depth = 0;  // nested resumes under way
  std::vector<coro::coroutine_handle<>> _destroyLater;
};

RoutineScheduler& Scheduler();

}  // namespace engine
