/*
 * Turns a bottle's drawn shape into JSON, taking each point from world to layout coordinates and
 * rounding it on the way out. Lengths and areas are not points, so they are scaled by a factor
 * measured from the same mapping.
 */
#include "game/driver/LiquidJson.h"

#include <cmath>

#include "engine/ui/LayoutScreen.h"
#include "game/core/Bottle.h"

namespace {

// Keeps two decimals: 3.14159 becomes 314.159, then 314, then 3.14.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

engine::Vector2 ToLayout(engine::Vector2 world) {
  return engine::ui::LayoutScreen::WorldToLayout({world.x, world.y, 0});
}

engine::Json PointJson(engine::Vector2 world) {
  const engine::Vector2 p = ToLayout(world);
  return engine::Json::array({Rounded(p.x), Rounded(p.y)});
}

engine::Json PolygonJson(const liquid::Polygon& polygon) {
  engine::Json out = engine::Json::array();
  for (engine::Vector2 p : polygon) out.push_back(PointJson(p));
  return out;
}

}  // namespace

engine::Json LiquidJson(const Bottle& bottle) {
  const LiquidShape& shape = bottle.Liquid();
  if (!shape.valid) return nullptr;
  engine::Json bands = engine::Json::array();
  for (int i = 0; i < Bottle::SLOTS; ++i) {
    const int id = bottle.WaterIds()[static_cast<std::size_t>(i)];
    // Skipped slots leave no gap in the array, so a band's position there is not its slot number.
    if (id < 0 || !shape.Holds(i)) continue;
    bands.push_back({{"id", id}, {"poly", PolygonJson(shape.Band(i))}});
  }
  // Areas scale by the square of layout units per world unit.
  const engine::Vector2 origin = ToLayout({0, 0}), unit = ToLayout({1, 0});
  // Subtracting the mapped origin cancels any offset. If (0,0) maps to (540,960) and (1,0) to
  // (640,960), the factor is 100, and an area of 0.5 becomes 5000.
  const float perWorld = std::hypot(unit.x - origin.x, unit.y - origin.y);
  engine::Json stream = nullptr;
  if (shape.streaming) {
    const engine::Vector2 top = ToLayout({shape.streamX, shape.streamTop}),
                          bottom = ToLayout({shape.streamX, shape.streamBottom});
    stream = {{"x", Rounded(top.x)},
              {"top", Rounded(top.y)},
              {"bottom", Rounded(bottom.y)},
              {"width", Rounded(shape.streamWidth * perWorld)}};
  }
  return {{"glass", PolygonJson(shape.glass)},
          {"bands", bands},
          {"lip", PointJson(shape.lip)},
          {"stream", stream},
          {"unitArea", Rounded(shape.unitArea * perWorld * perWorld)}};
}
