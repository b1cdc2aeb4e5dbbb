/*
 * Open pours sit in one vector, searched by id or by bottle, and the totals are summed afresh on
 * each call. Removing a flow is therefore enough to end its effect on the drawing.
 */
#include "game/board/Flows.h"

#include <algorithm>

namespace board {

int Flows::Start(int from, int to, int colour, int units) {
  Flow flow;
  flow.id = _next++;
  if (_next == NONE) _next = 1;
  flow.from = from;
  flow.to = to;
  flow.colour = colour;
  flow.units = std::max(units, 0);
  _flows.push_back(flow);
  return flow.id;
}

void Flows::Advance(int id, float left, float landed) {
  for (Flow& flow : _flows) {
    if (flow.id != id) continue;
    const float all = static_cast<float>(flow.units);
    // Left is updated first because landed is then capped by the new value. The outer max keeps a
    // late, smaller report from moving the liquid back.
    flow.left = std::max(flow.left, std::clamp(left, 0.0f, all));
    flow.landed = std::max(flow.landed, std::clamp(landed, 0.0f, flow.left));
    return;
  }
}

float Flows::Spill(int from, float amount) {
  float moved = 0;
  for (Flow& flow : _flows) {
    if (flow.from != from || moved >= amount) continue;
    const float more = std::min(amount - moved, static_cast<float>(flow.units) - flow.left);
    if (more <= 0) continue;
    flow.left += more;
    moved += more;
  }
  return moved;
}

void Flows::End(int id) {
  std::erase_if(_flows, [id](const Flow& flow) { return flow.id == id; });
}

void Flows::EndAllOf(int bottle) {
  std::erase_if(_flows, [bottle](const Flow& flow) { return flow.from == bottle || flow.to == bottle; });
}

const Flow* Flows::Find(int id) const {
  for (const Flow& flow : _flows)
    if (flow.id == id) return &flow;
  return nullptr;
}

float Flows::Undrawn(int bottle) const {
  float undrawn = 0;
  for (const Flow& flow : _flows) {
    if (flow.from == bottle) undrawn += flow.left;
    if (flow.to == bottle) undrawn += flow.NotYetLanded();
  }
  return undrawn;
}

float Flows::InAir() const {
  float air = 0;
  for (const Flow& flow : _flows) air += flow.InAir();
  return air;
}

}  // namespace board
