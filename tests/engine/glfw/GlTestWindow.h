// One hidden-from-nobody test window shared by the GL tests: a 270 × 480 portrait frame under
// Xvfb, drawing whatever DrawList a test hands it, and helpers to read chosen pixels.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/glfw/GlfwPlatform.h"
#include "engine/render/Sprite.h"

namespace engine::test {

struct Rgb {
  int r, g, b;
};

class GlTestWindow {
 public:
  static constexpr int kWidth = 270, kHeight = 480;
  // The shared window, or null (with `why`) when no display is there.
  static GlfwPlatform* Get(std::string& why);
  static DrawList& list();
  // Draws the list and reads it back.
  static Bitmap Draw();
  // The colour at a world position (10 units tall, x = 0 at the centre).
  static Rgb At(const Bitmap& frame, Vector2 world);
  // A sprite with a picture of its own, for the atlas.
  static const Sprite* AddSprite(const std::string& name, Bitmap picture, float border[4] = nullptr);
};

// The corners of a w × h rectangle centred at `centre`, turned by `degrees`, in DrawItem order.
void SetRect(DrawItem& item, Vector2 centre, float w, float h, float degrees = 0);

}  // namespace engine::test

#define REQUIRE_WINDOW() \
  std::string why_;      \
  if (!::engine::test::GlTestWindow::Get(why_)) GTEST_SKIP() << "no window: " << why_
