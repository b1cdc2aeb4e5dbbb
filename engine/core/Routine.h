// Resumable routines as C++20 coroutines: a function returning engine::Routine that co_awaits
// WaitForSeconds (scaled), WaitForSecondsRealtime (unscaled), NextFrame, EndOfFrame, WaitUntil,
// another Routine, or anything with a RoutineWait overload (tweens and sequences, to their end).
// Awaiting any other type does not compile. Behaviour::StartCoroutine runs a routine at once up to
// its first wait; the scheduler resumes it.
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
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
// Goes on at once when the predicate already holds, otherwise in the routine phase of the first
// later frame on which it holds (asked once a frame, whatever the time scale). An empty
// predicate holds at once.
struct WaitUntil {
  std::function<bool()> predicate;
};

// The waits the scheduler itself knows.
template <class T>
concept SchedulerWait = std::same_as<T, WaitForSeconds> || std::same_as<T, WaitForSecondsRealtime> ||
    std::same_as<T, NextFrame> || std::same_as<T, EndOfFrame> || std::same_as<T, WaitUntil>;
// A type joins the awaitables with `WaitUntil RoutineWait(const T&)`, found next to the type.
template <class T>
concept WaitConvertible = requires(const T& value) {
  { RoutineWait(value) } -> std::same_as<WaitUntil>;
};
class Routine;
template <class T>
concept RoutineAwaitable = SchedulerWait<std::remove_cvref_t<T>> || WaitConvertible<std::remove_cvref_t<T>> ||
    std::same_as<std::remove_cvref_t<T>, Routine>;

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
    bool await_ready() noexcept {
      if constexpr (std::is_same_v<Wait, WaitUntil>)
        return !wait.predicate || wait.predicate();
      else
        return false;
    }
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
    std::uint32_t slot = 0;                 // scheduler slot of the outermost routine
    coro::coroutine_handle<> continuation;  // parent waiting on this routine, if nested
    bool parentSuspended = false;           // the parent waits for this routine's end to go on
    bool resumingParent = false;            // inside the final step, handing control back to the parent
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    template <SchedulerWait Wait>
    WaitAwaiter<Wait> await_transform(Wait w) {
      return {std::move(w)};
    }
    template <WaitConvertible T>
    WaitAwaiter<WaitUntil> await_transform(const T& value) {
      return {RoutineWait(value)};
    }
    ChildAwaiter await_transform(Routine&& child) { return {child.Release()}; }
    // Anything else is refused here, at compile time.
    template <class T>
    requires(!RoutineAwaitable<T>) WaitAwaiter<NextFrame> await_transform(T&&) {
      static_assert(RoutineAwaitable<T>,
                    "a routine awaits WaitForSeconds, WaitForSecondsRealtime, NextFrame, EndOfFrame, "
                    "WaitUntil, a Routine, or a type with a RoutineWait overload (Tween, Sequence)");
      return {};
    }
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
template <>
void Routine::WaitAwaiter<WaitUntil>::await_suspend(Handle h) noexcept;

}  // namespace engine
