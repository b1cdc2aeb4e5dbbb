// The pours in flight of one board, each tracked on its own, so that any mix of pours (received
// and given, at once or back to back) draws every bottle with what it holds, less what has left it
// and not what has yet to arrive. Pure bookkeeping: whoever animates a pour advances its flow.
#pragma once

#include <vector>

#include "game/board/Flow.h"

namespace board {

class Flows {
 public:
  static constexpr int NONE = 0;

  // A new flow with nothing left yet; returns its id (never NONE).
  int Start(int from, int to, int colour, int units);
  // Sets how much has left the source and landed in the target (each clamped to 0..units, landed
  // to at most left, and neither ever going back). An id that has ended is ignored.
  void Advance(int id, float left, float landed);
  // Raises what has left `from` through its flows, by `amount` in all at most (each flow up to its
  // units); returns how much more has left.
  float Spill(int from, float amount);
  // The flow is over: whatever it carried counts as landed, and it no longer affects the drawing.
  void End(int id);
  // Ends every flow into or out of `bottle`.
  void EndAllOf(int bottle);
  void Clear() { _flows.clear(); }

  // The flow with this id; null when it has ended or never was.
  const Flow* Find(int id) const;
  const std::vector<Flow>& All() const { return _flows; }
  bool Empty() const { return _flows.empty(); }

  // Units counted in `bottle` that are not drawn in it: what has left it for a target, plus what
  // is still on its way into it.
  float Undrawn(int bottle) const;
  // All that is in the air over the board.
  float InAir() const;

 private:
  std::vector<Flow> _flows;
  int _next = 1;
};

}  // namespace board
