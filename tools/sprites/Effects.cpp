/*
 * Registers the effect recipes, whose drawing functions run later, when the catalogue is drawn.
 * Shapes are functions giving a signed distance, negative inside, that the canvas turns into
 * smooth-edged coverage. Paint is white or grey with full or partial alpha, so multiplying by a
 * tint can give any hue while the shading remains.
 */
#include "tools/sprites/Effects.h"

#include <cmath>
#include <functional>

#include "tools/sprites/Paint.h"

namespace sprites {
namespace {

using Shape = std::function<float(Vec2)>;

// A shape lit from the top left: full white there, a little grey towards the far corner.
Canvas Lit(int w, int h, const Shape& shape) {
  Canvas c(w, h);
  c.Fill(shape, [w, h](Vec2 p) {
    // Averages the two relative coordinates: 1.0 at the top left, 0.89 in the centre, 0.78 at the
    // bottom right.
    float v = Mix(1.0f, 0.78f, Clamp01((p.x / w + p.y / h) / 2));
    return Color{v, v, v, 1};
  });
  return c;
}

// A twisting streamer: its width pulses with the wave so it reads as a turning ribbon.
Canvas Ribbon() {
  Canvas c(24, 56);
  // The centre line sways between x = 7 and 17, one full wave over the height. The half-width runs
  // from 3 to 5.2, widest where the line crosses the middle, so the ribbon stays inside its 24
  // columns.
  auto centre = [](float y) { return 12 + 5 * std::sin(y / 56 * 2 * kPi); };
  auto halfWidth = [](float y) { return 3.0f + 2.2f * std::fabs(std::cos(y / 56 * 2 * kPi)); };
  c.Fill([&](Vec2 p) { return std::max(std::fabs(p.x - centre(p.y)) - halfWidth(p.y), std::fabs(p.y - 28) - 25); },
         [](Vec2 p) {
           float v = Mix(0.75f, 1.0f, std::fabs(std::cos(p.y / 56 * 2 * kPi)));
           return Color{v, v, v, 1};
         });
  return c;
}

// Coordinates are fixed for the 32 × 32 picture it is drawn into.
float HeartShape(Vec2 p) {
  float lobes = std::min(sdf::Circle(p, {11, 12}, 7.5f), sdf::Circle(p, {21, 12}, 7.5f));
  float point = sdf::Polygon(p, {{4.5f, 15}, {27.5f, 15}, {16, 28}});
  return sdf::SmoothUnion(lobes, point, 2);
}

Canvas Sparkle() {
  constexpr int kSize = 192;
  Canvas c(kSize, kSize);
  Vec2 mid{96, 96};
  Glow(c, mid, 92, Hex(0xFFFFFF, 0.45f));
  // Long four-pointed star, a shorter diagonal one and a bright core.
  auto star = [&](Vec2 p, float length, float width, float angle) {
    // Folding into one quadrant lets a single formula draw all four points.
    Vec2 q = Abs(Rotate(p - mid, angle));
    return std::min(q.x / length + q.y / width, q.y / length + q.x / width) - 1.0f;
  };
  // The star value has no unit; multiplying by the arm width turns it into roughly pixels across
  // the arm, as the soft edge expects.
  c.FillColor([&](Vec2 p) { return star(p, 90, 9, 0) * 9; }, Hex(0xFFFFFF, 0.95f), 2.0f);
  c.FillColor([&](Vec2 p) { return star(p, 46, 6, kPi / 4) * 6; }, Hex(0xFFFFFF, 0.8f), 2.0f);
  Glow(c, mid, 26, Hex(0xFFFFFF, 0.9f));
  // The fixed seed repeats the same sparks each run. An extra draw from it, or a changed order,
  // would move the sparks that follow.
  Rng rng(77);
  for (int i = 0; i < 10; ++i) {
    float a = rng.Range(0, 2 * kPi), r = rng.Range(38, 78);
    Vec2 at = mid + Vec2{std::cos(a), std::sin(a)} * r;
    float size = rng.Range(2.0f, 4.5f);
    c.FillColor([&](Vec2 p) { return sdf::Circle(p, at, size); }, Hex(0xFFFFFF, rng.Range(0.6f, 1.0f)), 1.5f,
                Area::Around(at, size + 2));
  }
  return c;
}

}  // namespace

void AddEffects(Recipes& out) {
  out.push_back({"Effect/confetti0", Ribbon});
  out.push_back(
      {"Effect/confetti1", [] {
         // Subtracting 1.5 from the distance moves the outline outward and rounds the tips.
         return Lit(40, 40, [](Vec2 p) { return sdf::Polygon(p, sdf::StarPoints({20, 21.5f}, 5, 18, 8)) - 1.5f; });
       }});
  out.push_back({"Effect/confetti2", [] {
                   return Lit(28, 28, [](Vec2 p) { return sdf::Circle(p, {14, 14}, 12.5f); });
                 }});
  out.push_back({"Effect/confetti3", [] { return Lit(28, 28, [](Vec2 p) { return sdf::Rect(p, 2, 2, 26, 26, 3); }); }});
  out.push_back({"Effect/confetti4", [] {
                   return Lit(32, 32, [](Vec2 p) { return sdf::Polygon(p, {{16, 3}, {29.5f, 27}, {2.5f, 27}}) - 1; });
                 }});
  out.push_back({"Effect/confetti5", [] { return Lit(32, 32, HeartShape); }});
  out.push_back({"Effect/sparkle", Sparkle});
}

}  // namespace sprites
