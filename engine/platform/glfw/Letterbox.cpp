/*
 * Shapes the viewport for a framebuffer and maps cursor positions into it; ToViewport expects the
 * viewport Fit gave for the same framebuffer size.
 */
#include "engine/platform/glfw/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Letterbox::Fit(int framebufferWidth, int framebufferHeight) {
  // At least 1 by 1, so a 0 by 0 framebuffer does not divide by zero below.
  Viewport v{0, 0, std::max(framebufferWidth, 1), std::max(framebufferHeight, 1)};
  float aspect = static_cast<float>(v.width) / v.height;
  // 2560x1080 has aspect 2.37: the width becomes 2520, and x is 20.
  if (aspect > kWidestAspect)
    v.width = std::max(1, static_cast<int>(std::lround(v.height * kWidestAspect)));
  else if (aspect < kTallestAspect)
    v.height = std::max(1, static_cast<int>(std::lround(v.width / kTallestAspect)));
  v.x = (std::max(framebufferWidth, 1) - v.width) / 2;
  v.y = (std::max(framebufferHeight, 1) - v.height) / 2;
  return v;
}

Vector2 Letterbox::ToViewport(double x, double y, int windowWidth, int windowHeight, int framebufferWidth,
                              int framebufferHeight, const Viewport& viewport) {
  double sx = static_cast<double>(framebufferWidth) / std::max(windowWidth, 1);
  double sy = static_cast<double>(framebufferHeight) / std::max(windowHeight, 1);
  // Not clamped: left of the viewport is negative.
  double px = x * sx - viewport.x;
  double py = (framebufferHeight - y * sy) - viewport.y;
  return {static_cast<float>(px), static_cast<float>(py)};
}

}  // namespace engine
