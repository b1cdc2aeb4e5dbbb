/*
 * Opens one window when it is first asked for and shares it among the tests for the rest of the
 * process. A test fills the shared static DrawList, the window reaches it through the drawList
 * callback, and Draw captures a frame whose pixels At reads in world units. Draw and AddSprite
 * need an open window, so tests go through REQUIRE_WINDOW first.
 */
#include "tests/engine/glfw/GlTestWindow.h"

#include <cmath>
#include <cstdlib>

namespace engine::test {

GlfwPlatform* GlTestWindow::Get(std::string& why) {
  // Opening is tried once: both statics outlive the call, so later calls repeat the first result
  // and reason.
  static std::string failure;
  static std::unique_ptr<GlfwPlatform> platform = [] {
    auto p = std::make_unique<GlfwPlatform>();
    GlfwOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.title = "render test";
    options.windowPausesApplication = false;
    options.drawList = [] { return &list(); };
    if (!p->Open(options, failure)) p.reset();
    return p;
  }();
  why = failure;
  return platform.get();
}

DrawList& GlTestWindow::list() {
  static DrawList l;
  return l;
}

// With TINDALO_TEST_FRAMES=DIR every drawn frame is also written there, named after its test.
Bitmap GlTestWindow::Draw() {
  std::string why;
  Bitmap frame = Get(why)->Capture();
  if (const char* dir = std::getenv("TINDALO_TEST_FRAMES")) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    static int count = 0;
    frame.WritePng(std::string(dir) + "/" + info->name() + "_" + std::to_string(count++) + ".png", why);
  }
  return frame;
}

Rgb GlTestWindow::At(const Bitmap& frame, Vector2 world) {
  float aspect = static_cast<float>(frame.width) / frame.height;
  // The view is 10 units tall, so 270 × 480 gives 48 pixels per unit: the origin lands on (135,
  // 240), and y = -5 gives row 480, clamped to 479.
  int x = static_cast<int>(std::floor((world.x / (10 * aspect) + 0.5f) * frame.width));
  int y = static_cast<int>(std::floor((0.5f - world.y / 10) * frame.height));
  x = std::clamp(x, 0, frame.width - 1);
  y = std::clamp(y, 0, frame.height - 1);
  const std::uint8_t* p = frame.at(x, y);
  return {p[0], p[1], p[2]};
}

const Sprite* GlTestWindow::AddSprite(const std::string& name, Bitmap picture, float border[4]) {
  std::string why;
  Sprite s;
  s.name = name;
  s.width = picture.width;
  s.height = picture.height;
  if (border)
    for (int i = 0; i < 4; ++i) s.border[i] = border[i];
  Get(why)->atlas().SetImage(name, std::move(picture));
  return SpriteRegistry::Register(std::move(s));
}

void SetRect(DrawItem& item, Vector2 centre, float w, float h, float degrees) {
  float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  // Turns an offset counterclockwise about the centre; corners run bottom-left, top-left,
  // top-right, bottom-right.
  auto at = [&](float x, float y) { return centre + Vector2(x * c - y * s, x * s + y * c); };
  item.corners[0] = at(-w / 2, -h / 2);
  item.corners[1] = at(-w / 2, h / 2);
  item.corners[2] = at(w / 2, h / 2);
  item.corners[3] = at(w / 2, -h / 2);
}

}  // namespace engine::test
