#include "tools/sprites/Liquid.h"

#include <cmath>

namespace sprites {
namespace {

// Opaque and seamless when stacked: lit like a cylinder from the left, a touch darker at the foot.
Canvas Band() {
  Canvas c(128, 80);
  c.Wash([](Vec2 p) {
    float u = p.x / 128;
    float across = 0.86f + 0.14f * std::sin(kPi * std::pow(u, 0.8f));
    float v = across * Mix(1.0f, 0.985f, p.y / 80);
    return Color{v, v, v, 1};
  });
  return c;
}

// A vertical stream: bright core, softer edges; uniform down its length so it stretches.
Canvas Stream() {
  Canvas c(16, 64);
  c.Fill([](Vec2 p) { return std::fabs(p.x - 8) - 6; },
         [](Vec2 p) {
           float v = Mix(1.0f, 0.86f, std::fabs(p.x - 6.5f) / 7);
           return Color{v, v, v, 1};
         });
  return c;
}

// Two travelling crests: a paler one behind and the surface in front, both periodic over the width.
Canvas Wave() {
  Canvas c(kWaveWidth, 48);
  float k = 2 * kPi / kWaveWidth;
  auto back = [k](float x) { return 18 + 4.5f * std::sin(2 * k * x + 1.3f) + 2.0f * std::sin(3 * k * x + 0.4f); };
  auto front = [k](float x) { return 24 + 5.5f * std::sin(2 * k * x) + 1.8f * std::sin(5 * k * x + 2.0f); };
  c.Fill([&](Vec2 p) { return (back(p.x) - p.y) * 0.95f; }, [](Vec2) { return Color{1, 1, 1, 0.45f}; });
  c.Fill([&](Vec2 p) { return (front(p.x) - p.y) * 0.95f; },
         [&](Vec2 p) {
           float v = p.y - front(p.x) < 3 ? 1.0f : 0.95f;
           return Color{v, v, v, 1};
         });
  return c;
}

Canvas Bubble() {
  Canvas c(32, 32);
  Vec2 mid{16, 16};
  c.FillColor([&](Vec2 p) { return sdf::Circle(p, mid, 13.5f); }, Color{1, 1, 1, 0.18f});
  c.FillColor([&](Vec2 p) { return sdf::Outline(sdf::Circle(p, mid, 13), 1.4f); }, Color{1, 1, 1, 0.9f});
  c.FillColor([](Vec2 p) { return sdf::Ellipse(p, {11.5f, 10.5f}, {3.6f, 2.4f}); }, Color{1, 1, 1, 0.95f});
  return c;
}

// The stream's round head and tail: a disc as wide as the stream's body, shaded like it across.
Canvas Drop() {
  Canvas c(16, 16);
  c.Fill(
      [](Vec2 p) {
        return sdf::Circle(p, {8, 8}, 6);
      },
      [](Vec2 p) {
        float v = Mix(1.0f, 0.86f, std::fabs(p.x - 6.5f) / 7);
        return Color{v, v, v, 1};
      });
  return c;
}

// Where the stream lands: a flat ring of foam round a paler disc, seen from the side.
Canvas Ripple() {
  Canvas c(64, 24);
  c.FillColor([](Vec2 p) { return sdf::Ellipse(p, {32, 12}, {29, 9}); }, Color{1, 1, 1, 0.35f});
  c.FillColor([](Vec2 p) { return sdf::Outline(sdf::Ellipse(p, {32, 12}, {29, 9}), 1.6f); }, Color{1, 1, 1, 0.9f});
  return c;
}

}  // namespace

void AddLiquid(Recipes& out) {
  out.push_back({"Liquid/band", Band});
  out.push_back({"Liquid/stream", Stream});
  out.push_back({"Liquid/wave", Wave});
  out.push_back({"Liquid/bubble", Bubble});
  out.push_back({"Liquid/drop", Drop});
  out.push_back({"Liquid/ripple", Ripple});
}

}  // namespace sprites
