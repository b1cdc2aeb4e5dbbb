// The desktop window resized by its player to a tablet's shape either way up, a monitor's and a
// tall phone's: each new shape is laid out again in the next frames, so fourteen bottles span at
// least 45 % of the view's width and height, the header's buttons keep to its corners, and the
// picture drawn is the window's own size. Runs the windowed program under Xvfb; skips without a
// display.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/e2e/WindowProgram.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Shape {
  int w, h;
};

// A window's shape: the four screens' shapes at sizes a 1280 x 1280 virtual display holds.
constexpr Shape kShapes[] = {{960, 1280}, {1280, 960}, {1280, 720}, {540, 1170}};
constexpr int kBottles = 14;

struct Box {
  double x, y, w, h;
};
Box RectOf(const Json& answer) {
  const Json& r = answer["nodes"][0]["rect"];
  return {r[0], r[1], r[2], r[3]};
}

TEST(WindowResizeTest, EveryShapeTheWindowTakesIsLaidOutAgain) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const fs::path dir = fs::temp_directory_path() / ("tindalo_resize_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The last pack level: fourteen bottles in play.
  std::ofstream(dir / "data" / "tindaloquorvex") << "<DataGame><CurrentLevel>998</CurrentLevel></DataGame>";
  std::string script = "wait 2.2\n";
  for (const Shape& s : kShapes) {
    script += "window " + std::to_string(s.w) + "x" + std::to_string(s.h) + "\nstep 2\n";
    script += "screenshot " + (dir / (std::to_string(s.w) + "x" + std::to_string(s.h) + ".png")).string() + "\n";
    script += "tree PlayCanvas\ntree ButtonMenu\ntree ButtonReplay\n";
    for (int i = 0; i < kBottles; ++i) script += "tree Bottles" + std::to_string(i) + "\n";
  }
  const std::vector<Json> answers = window_program::Run(
      "--driver --seed 1 --screen 1080x1920 --data-dir " + (dir / "data").string(), dir / "script.txt", script);
  for (const Json& answer : answers) EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << answer.dump();
  const std::size_t perShape = 6 + kBottles;
  ASSERT_EQ(answers.size(), 1 + std::size(kShapes) * perShape) << "the program ended early";

  for (std::size_t k = 0; k < std::size(kShapes); ++k) {
    const Shape s = kShapes[k];
    const std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
    const std::size_t first = 1 + k * perShape;
    const engine::Bitmap shot = window_program::LoadPng(dir / (at + ".png"));
    EXPECT_EQ(shot.width, s.w) << at;
    EXPECT_EQ(shot.height, s.h) << at;
    const Box canvas = RectOf(answers[first + 3]), menu = RectOf(answers[first + 4]),
              replay = RectOf(answers[first + 5]);
    EXPECT_NEAR(canvas.w / canvas.h, static_cast<double>(s.w) / s.h, 0.01) << at << ": the layout kept another shape";
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (int i = 0; i < kBottles; ++i) {
      const Box b = RectOf(answers[first + 6 + static_cast<std::size_t>(i)]);
      left = std::min(left, b.x), right = std::max(right, b.x + b.w);
      bottom = std::min(bottom, b.y), top = std::max(top, b.y + b.h);
    }
    EXPECT_GE((right - left) / canvas.w, 0.45) << at;
    EXPECT_GE((top - bottom) / canvas.h, 0.45) << at;
    EXPECT_LE(menu.x - canvas.x, 0.1 * canvas.w) << at;
    EXPECT_GE(replay.x + replay.w, canvas.x + 0.9 * canvas.w) << at;
    for (const Box& b : {menu, replay}) EXPECT_GE(b.y + b.h, canvas.y + 0.9 * canvas.h) << at;
  }
  fs::remove_all(dir);
}

}  // namespace
