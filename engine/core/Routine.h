// Resumable routines as C++20 coroutines: a function returning engine::Routine that co_awaits
// WaitForSeconds (scaled), WaitForSecondsRealtime (unscaled), NextFrame, EndOfFrame or another
// Routine. Behaviour::StartCoroutine runs it at once up to its first wait; the scheduler resumes it.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct EndOfFrame {};

// Identifies a started routine for StopCoroutine; stale ids are ignored.
struct RoutineId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  // No awaiter returns a handle to resume (symmetric transfer): WebAssembly has no tail calls
  // by default, so a child routine and its caller resume each other by plain calls instead.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  template <class Wait>
  struct WaitAwaiter {
    Wait wait;
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct ChildAwaiter {
    Handle child;
    ~ChildAwaiter();
    bool await_ready() noexcept { return !child || child.done(); }
    // Runs the child up to its first wait; false (the caller goes on) when it has already ended.
    bool await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::uint32_t slot = 0;  // scheduler slot of the outermost routine
    coro::coroutine_handle<> continuation;  // parent waiting on this routine, if nested
    bool parentSuspended = false;  // the parent waits for this routine's end to go on
    bool resumingParent = false;   // inside the final step, handing control back to the parent
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    template <class Wait>
    WaitAwaiter<Wait> await_transform(Wait w) {
      return {w};
    }
    ChildAwaiter await_transform(Routine&& child) { return {child.Release()}; }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  explicit operator bool() const { return static_cast<bool>(_handle); }
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

template <>
void Routine::WaitAwaiter<NextFrame>::await_suspend(Handle h) noexcept;
template <>
void Routine::WaitAwaiter<WaitForSeconds>::await_suspend(Handle h) noexcept;
template <>
void Routine::WaitAwaiter<WaitForSecondsRealtime>::await_suspend(Handle h) noexcept;
template <>
void Routine::WaitAwaiter<EndOfFrame>::await_suspend(Handle h) noexcept;

}  // namespace engine
