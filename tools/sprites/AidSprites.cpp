/*
 * Paints small white sprites from shapes written as signed distance functions, negative inside and
 * positive outside. Shapes are combined by arithmetic: min joins two, max with a negated one cuts
 * it out, and subtracting a number moves the edge outwards. Symbol and WhiteIcon turn such a shape
 * into a canvas, while the glow and the ring map distance straight to opacity. AddAidSprites
 * registers it all as named recipes.
 */
#include "tools/sprites/AidSprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/sprites/Paint.h"

namespace sprites {
namespace {

using Shape = std::function<float(Vec2)>;
constexpr int kIcon = 128;
constexpr int kSymbol = 64;
constexpr Vec2 kSymbolMid{32, 32};

std::vector<Vec2> RegularPolygon(Vec2 centre, int corners, float radius, float angle) {
  std::vector<Vec2> v;
  for (int i = 0; i < corners; ++i) {
    float a = angle + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    v.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return v;
}

// ---- the twelve symbols, on a 64 px square, y down ---------------------------------------------

float Circle(Vec2 p) { return sdf::Circle(p, kSymbolMid, 20); }
float Square(Vec2 p) { return sdf::Rect(p, 14, 14, 50, 50, 3); }
// Subtracting 2 pushes the edge out by 2 px, which also rounds the corners, so the corner points
// lie inside the drawn outline.
float Triangle(Vec2 p) { return sdf::Polygon(p, {{32, 10}, {54, 50}, {10, 50}}) - 2; }
float Star(Vec2 p) { return sdf::Polygon(p, sdf::StarPoints({32, 34}, 5, 24, 10)) - 1.5f; }
float Heart(Vec2 p) {
  float lobes = std::min(sdf::Circle(p, {23, 24}, 11), sdf::Circle(p, {41, 24}, 11));
  return sdf::SmoothUnion(lobes, sdf::Polygon(p, {{13, 29}, {51, 29}, {32, 52}}) - 1.5f, 4);
}
float Diamond(Vec2 p) { return sdf::Polygon(p, {{32, 8}, {52, 32}, {32, 56}, {12, 32}}) - 1.5f; }
float Cross(Vec2 p) { return std::min(sdf::Rect(p, 26, 10, 38, 54, 2), sdf::Rect(p, 10, 26, 54, 38, 2)); }
float Moon(Vec2 p) { return std::max(sdf::Circle(p, kSymbolMid, 21), -sdf::Circle(p, {42, 26}, 17)); }
float Drop(Vec2 p) {
  return sdf::SmoothUnion(sdf::Circle(p, {32, 39}, 15), sdf::Polygon(p, {{32, 7}, {46, 33}, {18, 33}}), 3);
}
// With angle 0 the first corner lies straight to the right of the centre, so the hexagon stands on
// a flat side.
float Hexagon(Vec2 p) { return sdf::Polygon(p, RegularPolygon(kSymbolMid, 6, 22, 0)) - 1; }
float Ring(Vec2 p) { return sdf::Outline(sdf::Circle(p, kSymbolMid, 17), 5.5f); }
float Bolt(Vec2 p) { return sdf::Polygon(p, {{38, 6}, {16, 36}, {30, 36}, {24, 58}, {48, 26}, {34, 26}}) - 1; }

// The order fixes the sprite numbers: index 3 is Star and becomes Aids/symbol3. The index is not
// checked and must lie in 0 to kSymbolShapes - 1.
const Shape& SymbolShape(int index) {
  static const Shape shapes[kSymbolShapes] = {Circle, Square, Triangle, Star,    Heart, Diamond,
                                              Cross,  Moon,   Drop,     Hexagon, Ring,  Bolt};
  return shapes[index];
}

// White with a dark rim and a soft shadow: readable on light and dark liquids alike.
Canvas Symbol(int index) {
  const Shape& shape = SymbolShape(index);
  Canvas c(kSymbol, kSymbol);
  DropShadow(c, shape, Hex(0x10142A, 0.45f), 2.0f, {0, 1.5f});
  // The same shape grown by 2.2 px; the white fill that follows covers its middle and leaves the
  // rim.
  c.FillColor([&](Vec2 p) { return shape(p) - 2.2f; }, Hex(0x1A2040, 0.55f));
  c.FillColor(shape, kWhite);
  return c;
}

// ---- button and settings icons, white glyphs tinted by the scene ------------------------------

Canvas WhiteIcon(const Shape& shape) {
  Canvas c(kIcon, kIcon);
  DropShadow(c, shape, Hex(0x14204A, 0.32f), 3.0f, {0, 4});
  c.Fill(shape, [](Vec2 p) { return Mix(Hex(0xFFFFFF), Hex(0xE6ECF7), p.y / kIcon); });
  return c;
}

float Bulb(Vec2 p) {
  float glass = sdf::SmoothUnion(sdf::Circle(p, {64, 52}, 30), sdf::Rect(p, 50, 60, 78, 88, 6), 10);
  float base = std::min(sdf::Rect(p, 50, 92, 78, 99, 3), sdf::Rect(p, 53, 103, 75, 110, 3));
  float shine = sdf::Arc(p, {64, 52}, -kPi / 2.6f, 0.5f, 19, 3.2f);
  // The shine is cut out of the glass, not painted on it, so it stays a gap whatever tint is
  // applied.
  return std::min(std::max(glass, -shine), base);
}

float SymbolsIcon(Vec2 p) {
  // Dividing maps icon pixels into the symbol's own 64 px square, and multiplying turns the
  // distance back into icon pixels. At scale 0.85 a symbol's square covers 54.4 px, and without
  // the second step 1 px would count as about 1.18.
  auto at = [&](Vec2 offset, float (*shape)(Vec2), float scale) { return shape((p - offset) / scale) * scale; };
  float star = at({14, 12}, Star, 0.85f);
  float heart = at({62, 14}, Heart, 0.8f);
  float drop = at({12, 64}, Drop, 0.8f);
  float square = at({64, 64}, Square, 0.85f);
  return std::min(std::min(star, heart), std::min(drop, square));
}

// ---- glow and ring ------------------------------------------------------------------------------

// A bottle-shaped halo: strongest just outside the body's outline, fading out over the margin.
// The picture is stretched over the body plus its margin on every side.
Canvas HintGlow() {
  constexpr int kW = 101, kH = 251;
  constexpr float kMargin = 13;
  Canvas c(kW, kH);
  c.Wash([&](Vec2 p) {
    float d = sdf::Rect(p, kMargin, kMargin, kW - kMargin, kH - kMargin, 22);
    // Inside the body the glow falls from 0.35 at the outline to 0 at 10 px in; outside it falls
    // from 1 to 0 across the 13 px margin, so it ends at the canvas edge.
    float t = d < 0 ? 0.35f * Clamp01(1 + d / 10) : std::pow(Clamp01(1 - d / kMargin), 1.6f);
    return WithAlpha(kWhite, t);
  });
  return c;
}

Canvas PulseRing() {
  Canvas c(kIcon, kIcon);
  c.Wash([](Vec2 p) {
    float d = std::fabs(sdf::Circle(p, {64, 64}, 54));
    // The ring fades out 9 px either side of radius 54, so it ends at 63, just inside the 64 px
    // half width.
    return WithAlpha(kWhite, std::pow(Clamp01(1 - d / 9), 1.5f));
  });
  return c;
}

}  // namespace

void AddAidSprites(Recipes& out) {
  out.push_back({"Aids/bulb", [] { return WhiteIcon(Bulb); }});
  out.push_back({"Aids/symbols", [] { return WhiteIcon(SymbolsIcon); }});
  out.push_back({"Aids/glow", HintGlow});
  out.push_back({"Aids/ring", PulseRing});
  // i is captured by value because the recipe runs after the loop variable is gone.
  for (int i = 0; i < kSymbolShapes; ++i) out.push_back({"Aids/symbol" + std::to_string(i), [i] { return Symbol(i); }});
}

}  // namespace sprites
