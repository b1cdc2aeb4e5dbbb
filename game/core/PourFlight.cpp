#include "game/core/PourFlight.h"

#include <algorithm>
#include <cmath>

void PourFlight::Out(engine::Vector2 start) {
  _leg = Leg::Out;
  _start = start;
  progress = 0;
}

void PourFlight::Hover() {
  _leg = Leg::Hover;
  progress = 1;
}

void PourFlight::Back(engine::Vector2 start) {
  _leg = Leg::Back;
  _start = start;
  progress = 0;
}

void PourFlight::Stop() {
  _leg = Leg::None;
  progress = 0;
}

float PourFlight::Lowest(const Frame& f) {
  float lowest = 0;
  for (engine::Vector2 p : f.outline) lowest = std::min(lowest, f.body.b * p.x + f.body.d * p.y);
  return lowest;
}

engine::Vector2 PourFlight::HoverPivot(const Frame& f) {
  const engine::Vector2 lip{f.body.a * f.lip.x + f.body.c * f.lip.y, f.body.b * f.lip.x + f.body.d * f.lip.y};
  return {f.mouthX - f.streamOffset - lip.x, f.targetTop + f.gap - Lowest(f)};
}

engine::Vector2 PourFlight::Along(engine::Vector2 from, engine::Vector2 to, float air, float u) {
  const float up = std::fabs(air - from.y), across = std::fabs(to.x - from.x), down = std::fabs(air - to.y);
  const float total = up + across + down;
  if (total < 1e-6f) return to;
  float d = std::clamp(u, 0.0f, 1.0f) * total;
  if (d <= up) return {from.x, from.y + (air - from.y) * (up > 0 ? d / up : 1)};
  d -= up;
  if (d <= across) return {from.x + (to.x - from.x) * (across > 0 ? d / across : 1), air};
  d -= across;
  return {to.x, air + (to.y - air) * (down > 0 ? d / down : 1)};
}

engine::Vector2 PourFlight::Place(const Frame& f) const {
  const engine::Vector2 hover = HoverPivot(f);
  // Clear of the body's own row: its glass lifted above that row's mouths.
  const float clearOfHome = f.homeTop + f.gap - Lowest(f);
  switch (_leg) {
    case Leg::Out: return Along(_start, hover, std::max({clearOfHome, hover.y, _start.y}), progress);
    case Leg::Back: return Along(hover, f.home, std::max(clearOfHome, hover.y), progress);
    default: return hover;
  }
}
