// Shared painting helpers of the sprite families: colour ramps, soft glows, hills, scattered
// soft dots, and the drop shadow and sheen that most icons and widgets carry.
#pragma once

#include <initializer_list>

#include "tools/sprites/Canvas.h"
#include "tools/sprites/Rng.h"

namespace sprites {

struct Stop {
  float at;
  Color color;
};

// The colour at t along stops sorted by position, eased between neighbours.
Color Ramp(std::initializer_list<Stop> stops, float t);

// A radial glow of `color` falling off smoothly to nothing at `radius`.
void Glow(Canvas& c, Vec2 centre, float radius, Color color);

// Fills everything below y = base + Σ amplitude·sin(frequency·x + phase) (rolling hills).
struct Wave {
  float amplitude, frequency, phase;
};
void Hills(Canvas& c, float base, std::initializer_list<Wave> waves, Color color, float soft = 1.0f);

// Soft round dots scattered with a fixed seed over `area` (bokeh, fireflies, polka dots).
struct Scatter {
  int count;
  float minRadius, maxRadius;
  float minAlpha, maxAlpha;
  float soft;
};
void ScatterDots(Canvas& c, Rng& rng, Area area, Scatter s, Color color);

// Darkens the corners by `strength`.
void Vignette(Canvas& c, Color color, float strength);

// Draws the drop shadow of whatever `shape` covers: blurred by `blur`, moved by `offset`.
template <class Shape>
void DropShadow(Canvas& c, Shape&& shape, Color color, float blur, Vec2 offset) {
  Canvas layer(c.width(), c.height());
  layer.FillColor([&](Vec2 p) { return shape(p - offset); }, color);
  layer.Blur(blur);
  c.Draw(layer);
}

}  // namespace sprites
