#include "game/core/PourFlight.h"

#include <algorithm>
#include <cmath>

void PourFlight::Wait(long turn) {
  _lane = 0;
  _leg = Leg::Wait;
  _turn = turn;
  progress = 0;
}

void PourFlight::Out(engine::Vector2 start) { Fly(Leg::Out, start); }

void PourFlight::Hover() {
  _leg = Leg::Hover;
  progress = 1;
}

void PourFlight::Back(engine::Vector2 start) { Fly(Leg::Back, start); }

void PourFlight::Fly(Leg leg, engine::Vector2 start) {
  _lane = 0;
  _leg = leg;
  _start = start;
  progress = 0;
}

void PourFlight::Stop() {
  crossFade = false;
  _lane = 0;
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

// A glass rises out of its row until it clears the row's mouths, then goes across in that air.
// Between rows it goes by the lane beside the board on the nearer side, at the height that
// clears the row it leaves, then at the height that clears the row it reaches.
std::vector<engine::Vector2> PourFlight::Route(const Frame& f, engine::Vector2 from, float fromTop, engine::Vector2 to,
                                               float toTop, bool slotAtStart, int lane) {
  const float low = Lowest(f);
  const float airFrom = std::max(fromTop + f.lift + f.gap - low, from.y),
              airTo = std::max(toTop + f.lift + f.gap - low, to.y);
  // Rising out of a slot and sinking into one, the tilted glass stays centred over the slot, so
  // its swing never reaches the glasses beside it; upright the shift is nothing.
  float left = 0, right = 0;
  for (engine::Vector2 p : f.outline) {
    const float x = f.body.a * p.x + f.body.c * p.y;
    left = std::min(left, x), right = std::max(right, x);
  }
  const float centre = -(left + right) / 2;
  if (slotAtStart)
    from.x += centre;
  else
    to.x += centre;
  if (std::fabs(fromTop - toTop) < f.gap) {
    const float air = std::max(airFrom, airTo);
    return {from, {from.x, air}, {to.x, air}, to};
  }
  const int side = lane != 0 ? lane : NearerSide(f, from, to);
  const float laneX = side < 0 ? f.boardLeft - f.gap - right : f.boardRight + f.gap - left;
  return {from, {from.x, airFrom}, {laneX, airFrom}, {laneX, airTo}, {to.x, airTo}, to};
}

int PourFlight::NearerSide(const Frame& f, engine::Vector2 from, engine::Vector2 to) {
  return (from.x + to.x) / 2 < (f.boardLeft + f.boardRight) / 2 ? -1 : 1;
}

engine::Vector2 PourFlight::Along(const std::vector<engine::Vector2>& route, float u) {
  float total = 0;
  for (std::size_t i = 1; i < route.size(); ++i)
    total += std::hypot(route[i].x - route[i - 1].x, route[i].y - route[i - 1].y);
  if (route.empty()) return {};
  if (total < 1e-6f) return route.back();
  float d = std::clamp(u, 0.0f, 1.0f) * total;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const engine::Vector2 a = route[i - 1], b = route[i];
    const float leg = std::hypot(b.x - a.x, b.y - a.y);
    if (d <= leg && leg > 0) return {a.x + (b.x - a.x) * d / leg, a.y + (b.y - a.y) * d / leg};
    d -= leg;
  }
  return route.back();
}

engine::Vector2 PourFlight::Place(const Frame& f) const {
  const engine::Vector2 hover = HoverPivot(f);
  if (_lane == 0) _lane = NearerSide(f, _leg == Leg::Back ? hover : _start, _leg == Leg::Back ? f.home : hover);
  if (crossFade && _leg == Leg::Out) return progress < 0.5f ? _start : hover;
  if (crossFade && _leg == Leg::Back) return progress < 0.5f ? hover : f.home;
  switch (_leg) {
    case Leg::Out: return Along(Route(f, _start, f.homeTop, hover, f.targetTop, true, _lane), progress);
    case Leg::Back: return Along(Route(f, hover, f.targetTop, f.home, f.homeTop, false, _lane), progress);
    default: return hover;
  }
}
