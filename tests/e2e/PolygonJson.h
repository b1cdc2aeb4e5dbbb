// The liquid view's polygons as the driver writes them ([[x, y], ...] in layout units), read back
// into the geometry the game draws with, for the end-to-end tests that measure them.
#pragma once

#include "game/core/LiquidGeometry.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {

inline liquid::Polygon PolygonOf(const Json& points) {
  liquid::Polygon out;
  for (const Json& p : points) out.push_back({p[0].get<float>(), p[1].get<float>()});
  return out;
}

}  // namespace e2e
