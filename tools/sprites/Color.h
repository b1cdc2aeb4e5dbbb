// Colours of the sprite generator: straight-alpha RGBA in 0..1 (sRGB values), built from hex
// literals, plus the premultiplied form the canvas stores.
#pragma once

#include <cstdint>

#include "tools/sprites/Vec2.h"

namespace sprites {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with an alpha in 0..1.
inline Color Hex(uint32_t rgb, float a = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
inline Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

}  // namespace sprites
