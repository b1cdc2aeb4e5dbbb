// Plane geometry of liquid in a glass: polygon areas, the part of a polygon below a level line
// or between two, the level at which the part below holds a given area, and how much a tilted
// glass holds below its lip. Pure functions.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace liquid {

using Polygon = std::vector<engine::Vector2>;

// Signed area (counter-clockwise positive).
float SignedArea(const Polygon& polygon);
float Area(const Polygon& polygon);
// The part of `polygon` with y <= level (below) or y >= level (above).
Polygon Below(const Polygon& polygon, float level);
Polygon Above(const Polygon& polygon, float level);
// The part of `polygon` between the two levels.
Polygon Slab(const Polygon& polygon, float bottom, float top);
float AreaBelow(const Polygon& polygon, float level);
// The level whose part below holds `area`, between the polygon's lowest and highest points;
// `from` is a level known to hold no more (the level of a smaller area), to shorten the search.
float LevelHolding(const Polygon& polygon, float area, float from = -1e30f);
// Where the line at `level` crosses the polygon: the leftmost and rightmost x; false when it misses.
bool Crossing(const Polygon& polygon, float level, float& left, float& right);
float Lowest(const Polygon& polygon);
float Highest(const Polygon& polygon);
// Whether `point` lies inside the polygon (even-odd rule); how far it is from the nearest edge.
bool Contains(const Polygon& polygon, engine::Vector2 point);
float DistanceToEdges(const Polygon& polygon, engine::Vector2 point);

// A glass's outline ends across its mouth (its closing edge, last point to first). The lip is the
// mouth's lower end, where liquid leaves; of a level mouth, its right end.
engine::Vector2 Lip(const Polygon& glass);
// What the glass holds below its lip: more would run over it.
float HeldBelowLip(const Polygon& glass);
// The glass `outline` turned counter-clockwise by `degrees` about the origin.
Polygon Turned(const Polygon& outline, float degrees);
// The tilt between `from` and `to` degrees (counter-clockwise positive) at which the glass holds
// `area` below its lip, for a glass that holds less the further it tips that way; `to` when even
// that tilt holds more, `from` when it already holds less.
float TiltHolding(const Polygon& outline, float area, float from, float to);

}  // namespace liquid
