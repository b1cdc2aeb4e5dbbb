// What the UI asks the renderer to draw in one frame, in draw order: quads of sprites, texts,
// and the begin/end of stencil masks. Built without a GPU (headless runs and benchmarks build it
// too); the GL backend turns it into batched draw calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite;

enum class DrawMaterial : std::uint8_t { None, Grey };
enum class DrawKind : std::uint8_t { Image, Text, MaskBegin, MaskEnd };
enum class TextAlign : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  // World-space corners of the element's rectangle: bottom-left, top-left, top-right, bottom-right.
  Vector2 corners[4];
  const Sprite* sprite = nullptr;      // nullptr draws plain colour
  Color color = Color::white();
  DrawMaterial material = DrawMaterial::None;
  float fillAmount = 1;                // vertical fill from the bottom, 0..1
  bool sliced = false;                 // nine-sliced with the sprite's borders
  float borderScale = 1;               // world units per sprite pixel, for the slice borders
  // Text items.
  std::string text;
  float fontSize = 0;                  // in world units (layout font size × layout-to-world scale)
                                       // text wraps at spaces to the rectangle's width
  TextAlign align = TextAlign::MiddleCenter;
  // Mask items: MaskBegin writes this item's sprite shape (texels at least half opaque) to the
  // stencil only, drawing no colour; items up to the matching MaskEnd are clipped to it. MaskEnd
  // removes the shape of its MaskBegin. Nesting follows the begin/end pairs.
  int maskDepth = 0;
};

struct DrawList {
  std::vector<DrawItem> items;
  Color clearColor{0, 0, 0, 1};
  void Clear() { items.clear(); }
};

}  // namespace engine
