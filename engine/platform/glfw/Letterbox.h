// Where the portrait game sits inside a window of any shape: the largest centred rectangle whose
// width / height lies between the tallest phone shape and 9:16, so a wide window gets bars at
// the sides and a very tall one bars above and below.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlRenderer.h"

namespace engine {

class Letterbox {
 public:
  static constexpr float kWidestAspect = 9.0f / 16.0f;
  static constexpr float kTallestAspect = 9.0f / 21.0f;
  static Viewport Fit(int framebufferWidth, int framebufferHeight);
  // A cursor position in window coordinates (origin top-left, y down; on high-DPI screens a
  // window unit spans several framebuffer pixels) as pixels of the viewport, origin bottom-left.
  static Vector2 ToViewport(double x, double y, int windowWidth, int windowHeight, int framebufferWidth,
                            int framebufferHeight, const Viewport& viewport);
};

}  // namespace engine
