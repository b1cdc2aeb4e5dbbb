/*
 * Fetches the clock, application and screen state from the run's Context and advances the clock by
 * one frame.
 */
#include "engine/core/Time.h"

#include "engine/core/Screen.h"

namespace engine {

TimeState& Time::state() { return Context::Get<TimeState>(); }

ApplicationState& Application::state() { return Context::Get<ApplicationState>(); }

ScreenState& Screen::state() { return Context::Get<ScreenState>(); }

void Time::BeginFrame(float unscaledDelta) {
  // The negated test catches NaN too, which would otherwise stay in the running totals.
  if (!(unscaledDelta >= 0)) unscaledDelta = 0;
  TimeState& s = state();
  s.unscaledDeltaTime = unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.time += s.deltaTime;
  s.frameCount++;
}

}  // namespace engine
