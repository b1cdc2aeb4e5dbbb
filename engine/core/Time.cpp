#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
  if (!(unscaledDelta >= 0)) unscaledDelta = 0;
  TimeState& s = state();
  s.unscaledDeltaTime = unscaledDelta;
  s.deltaTime = unscaledDelta * s.timeScale;
  s.unscaledTime += unscaledDelta;
  s.time += s.deltaTime;
  s.frameCount++;
}

}  // namespace engine
