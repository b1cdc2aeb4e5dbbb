// A value of the run under a static name: it reads and writes like a static variable of type T
// but lives in the run's context (engine/core/Context.h), so it starts at T{} in every run.
// `Tag` tells two values of one type apart; `->` reaches a pointer's target or the value's members.
// Main thread only, like the context.
#pragma once

#include <type_traits>

#include "engine/core/Context.h"

namespace engine {

template <class T, class Tag>
class RunValue {
 public:
  // One call per use: the lookup is written once per value, not at every place that reads it.
  [[gnu::noinline]] T& get() const { return Context::Get<Holder>().value; }
  operator T&() const { return get(); }
  // A pointer's target, or the value's own members.
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>)
      return get();
    else
      return &get();
  }
  RunValue& operator=(const T& value) {
    get() = value;
    return *this;
  }
  RunValue& operator+=(const T& by) {
    get() += by;
    return *this;
  }
  RunValue& operator-=(const T& by) {
    get() -= by;
    return *this;
  }

 private:
  struct Holder {
    T value{};
  };
};

}  // namespace engine
