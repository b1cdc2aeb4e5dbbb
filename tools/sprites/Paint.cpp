/*
 * Blends colours and paints soft layers onto a canvas. The canvas helpers work out a distance or
 * an alpha for each point and leave the blending to the canvas, so later calls lie on top.
 */
#include "tools/sprites/Paint.h"

#include <cmath>

namespace sprites {

Color Ramp(std::initializer_list<Stop> stops, float t) {
  const Stop* prev = stops.begin();
  // Needs at least one stop, since the first is read at once.
  if (t <= prev->at) return prev->color;
  for (const Stop* s = stops.begin() + 1; s != stops.end(); ++s) {
    if (t <= s->at) {
      // Two stops at the same position cannot divide by zero here, because t is already past the
      // previous one.
      float u = SmoothStep(0, 1, (t - prev->at) / (s->at - prev->at));
      return Mix(prev->color, s->color, u);
    }
    prev = s;
  }
  return prev->color;
}

void Glow(Canvas& c, Vec2 centre, float radius, Color color) {
  c.Wash(
      [&](Vec2 p) {
        float t = Clamp01(1 - Length(p - centre) / radius);
        return WithAlpha(color, color.a * t * t * (3 - 2 * t));
      },
      Area::Around(centre, radius));
}

void Hills(Canvas& c, float base, std::initializer_list<Wave> waves, Color color, float soft) {
  c.FillColor(
      [&](Vec2 p) {
        float y = base;
        for (const Wave& w : waves) y += w.amplitude * std::sin(w.frequency * p.x + w.phase);
        return y - p.y;
      },
      color, soft);
}

void ScatterDots(Canvas& c, Rng& rng, Area area, Scatter s, Color color) {
  for (int i = 0; i < s.count; ++i) {
    // Each dot takes four draws in this order; changing that moves the later dots of the same
    // stream.
    Vec2 at{rng.Range(area.x0, area.x1), rng.Range(area.y0, area.y1)};
    float r = rng.Range(s.minRadius, s.maxRadius);
    float a = rng.Range(s.minAlpha, s.maxAlpha);
    c.FillColor([&](Vec2 p) { return sdf::Circle(p, at, r); }, WithAlpha(color, a), s.soft,
                Area::Around(at, r + s.soft));
  }
}

void Vignette(Canvas& c, Color color, float strength) {
  Vec2 centre{c.width() / 2.0f, c.height() / 2.0f};
  c.Wash([&](Vec2 p) {
    Vec2 q{(p.x - centre.x) / centre.x, (p.y - centre.y) / centre.y};
    // Dividing by √2 makes d reach 1 in the corners; the middle of an edge gets about 0.71.
    float d = Length(q) / std::sqrt(2.0f);
    return WithAlpha(color, strength * SmoothStep(0.45f, 1.0f, d));
  });
}

}  // namespace sprites
