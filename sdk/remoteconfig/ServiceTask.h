// The result of an asynchronous service call, completed on the main thread. A continuation
// attached with ContinueWithOnMainThread runs on the main thread: at completion, or on the next
// frame when the task had already completed.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "sdk/config/MainThread.h"

namespace sdk {

template <class T>
class ServiceTask {
 public:
  ServiceTask() : _state(std::make_shared<State>()) {}

  bool IsCompleted() const { return _state->result.has_value(); }
  const T& Result() const { return *_state->result; }

  void ContinueWithOnMainThread(std::function<void(const ServiceTask&)> continuation) {
    auto state = _state;
    state->continuation = std::move(continuation);
    if (state->result) MainThread::Post([task = *this] { task.RunContinuation(); });
  }

  // Main thread.
  void Complete(T value) const {
    if (_state->result) return;
    _state->result = std::move(value);
    RunContinuation();
  }

 private:
  struct State {
    std::optional<T> result;
    std::function<void(const ServiceTask&)> continuation;
  };
  void RunContinuation() const {
    auto run = std::move(_state->continuation);
    _state->continuation = {};
    if (run) run(*this);
  }
  std::shared_ptr<State> _state;
};

}  // namespace sdk
