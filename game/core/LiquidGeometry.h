// Plane geometry of liquid in a glass: polygon areas, the part of a polygon below a level line
// or between two, and the level at which the part below holds a given area. Pure functions.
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

}  // namespace liquid
