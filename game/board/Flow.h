// One pour in flight as the drawing sees it: `units` of `colour` going from bottle `from` to
// bottle `to`, of which `left` have left the source's lip and `landed` have reached the target.
#pragma once

namespace board {

struct Flow {
  int id = 0;
  int from = -1, to = -1;
  int colour = -1;
  int units = 0;
  // 0 <= landed <= left <= units.
  float left = 0, landed = 0;

  // What is between the lip and the target's surface.
  float InAir() const { return left - landed; }
  // Of the source's units, what is no longer drawn in it; of the target's, what is not yet.
  float NotYetLanded() const { return static_cast<float>(units) - landed; }
};

}  // namespace board
