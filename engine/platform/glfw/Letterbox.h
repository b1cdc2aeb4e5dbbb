// Where the game sits inside a window of any shape: the whole window, from the tallest phone
// shape to the widest monitor; only a window beyond those gets bars (at the sides of one wider
// than 21:9, above and below one taller than 9:21). The game lays itself out for the shape it gets.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlRenderer.h"

namespace engine {

class Letterbox {
 public:
  static constexpr float kWidestAspect = 21.0f / 9.0f;
  static constexpr float kTallestAspect = 9.0f / 21.0f;
  static Viewport Fit(int framebufferWidth, int framebufferHeight);
  // A cursor position in window coordinates (origin top-left, y down; on high-DPI screens a
  // window unit spans several framebuffer pixels) as pixels of the viewport, origin bottom-left.
  static Vector2 ToViewport(double x, double y, int windowWidth, int windowHeight, int framebufferWidth,
                            int framebufferHeight, const Viewport& viewport);
};

}  // namespace engine
