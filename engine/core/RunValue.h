// A value of the run under a static name: it reads and writes like a static variable of type T
// but lives in the run's context (engine/core/Context.h), so it starts at T{} in every run.
// `Tag` tells two values of one type apart. Main thread only, like the context.
#pragma once

#include "engine/core/Context.h"

namespace engine {

template <class T, class Tag>
class RunValue {
 public:
  T& get() const { return Context::Get<Holder>().value; }
  operator T&() const { return get(); }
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
