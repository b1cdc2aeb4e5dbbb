// What a tween's handle and a sequence's handle share: an {index, generation} value into the
// tween manager's pooled store, its clock, callbacks, kill and state. A stale handle is inert.
// Part of the tweening library (Tween.h); `Self` is the handle type the setters return.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"

namespace engine {

template <class Self>
class TweenHandle {
 public:
  // Runs on the real frame time, unaffected by the time scale.
  Self& Unscaled(bool on = true);
  // After the delay, once.
  Self& OnStart(Action action);
  // After every change of the value, the final one included.
  Self& OnUpdate(Action action);
  Self& OnComplete(Action action);

  // Stops it. With `complete`, it first plays to its end (the end of its current loop when
  // endless) and runs its callbacks as a final update would.
  void Kill(bool complete = false);
  // Not yet completed or killed (a tween inside a sequence lives as long as the sequence).
  bool IsActive() const;
  // Active and past its delay.
  bool IsPlaying() const;
  // Seconds of one loop, without the delay; 0 for an inactive handle.
  float Duration() const;

  explicit operator bool() const { return IsActive(); }
  std::uint32_t index() const { return _index; }
  std::uint32_t generation() const { return _generation; }
  friend bool operator==(const TweenHandle& a, const TweenHandle& b) = default;

 protected:
  TweenHandle() = default;
  TweenHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
  Self& self() { return static_cast<Self&>(*this); }

  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

}  // namespace engine
