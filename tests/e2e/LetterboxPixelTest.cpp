// The window around the game's view in windows beyond every screen's shape (wider than 21:9, taller
// than 9:21; any other shape the game fills and lays out for): the windowed program's
// whole-window screenshots show the bars beside the view carrying the theme (not black), and a
// theme picked in the shop reaching the bars in the very next frame, as the bars of a game started
// in that theme show them. Runs under Xvfb; skips without a display.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/Bitmap.h"
#include "tests/e2e/WindowProgram.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Themes 0 and 3 unlocked, playing level 4 in `theme`.
std::string Record(int theme) {
  std::string flags;
  for (int k = 0; k < 6; ++k) flags += k == 0 || k == 3 ? "<boolean>true</boolean>" : "<boolean>false</boolean>";
  return "<DataGame><CurrentLevel>3</CurrentLevel><DefaultTheme>" + std::to_string(theme) +
         "</DefaultTheme><ThemeStatus>" + flags + "</ThemeStatus></DataGame>";
}

class LetterboxPixelTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    dir = fs::temp_directory_path() / ("tindalo_letterbox_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `script` on the windowed game started in `theme`; every answer must be ok.
  void Run(int theme, const std::string& script) {
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "tindaloquorvex") << Record(theme);
    std::vector<Json> answers = window_program::Run(
        std::string("--driver --seed 1 --screen ") + GetParam() + " --data-dir " + (dir / "data").string(),
        dir / "script.txt", script);
    for (const Json& answer : answers) EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << answer.dump();
    EXPECT_FALSE(answers.empty()) << "the program answered nothing";
  }

  engine::Bitmap Load(const std::string& name) { return window_program::LoadPng(dir / name); }

  std::string Shot(const std::string& name, bool window = true) {
    return "screenshot " + (dir / name).string() + (window ? " window\n" : "\n");
  }

  fs::path dir;
};

// The pixels outside a view of `view`'s size centred in `window`, a few pixels clear of its edge.
std::vector<const std::uint8_t*> Bars(const engine::Bitmap& window, const engine::Bitmap& view) {
  std::vector<const std::uint8_t*> out;
  const int x0 = (window.width - view.width) / 2, y0 = (window.height - view.height) / 2;
  constexpr int kClear = 3;
  for (int y = 0; y < window.height; ++y)
    for (int x = 0; x < window.width; ++x) {
      bool inside =
          x >= x0 - kClear && x < x0 + view.width + kClear && y >= y0 - kClear && y < y0 + view.height + kClear;
      if (!inside) out.push_back(window.at(x, y));
    }
  return out;
}

// How far two sets of bar pixels are apart: the mean difference of a channel, 0 to 255.
double Distance(const std::vector<const std::uint8_t*>& a, const std::vector<const std::uint8_t*>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int c = 0; c < 3; ++c) sum += std::abs(int(a[i][c]) - int(b[i][c]));
  return sum / (3.0 * static_cast<double>(a.size()));
}

TEST_P(LetterboxPixelTest, TheBarsCarryTheThemeAndFollowTheShopsChoice) {
  Run(0, "wait 2.2\n" + Shot("view.png", false) + Shot("before.png") +
             "tap ButtonMenu\nwait 0.4\ntap DialogOption/ButtonShop\nwait 0.4\ntap DialogShop/ButtonThemes\n"
             "tap DialogShop/ThemeItems3\n" +
             Shot("picked.png") + "tap DialogShop/ButtonHome\nwait 0.3\n" + Shot("after.png"));
  Run(3, "wait 2.2\n" + Shot("fresh.png"));
  const engine::Bitmap view = Load("view.png"), before = Load("before.png"), picked = Load("picked.png"),
                       after = Load("after.png"), fresh = Load("fresh.png");
  ASSERT_GT(view.width, 0);
  ASSERT_TRUE(view.width < before.width || view.height < before.height) << "the window has no bars";
  for (const engine::Bitmap* shot : {&picked, &after, &fresh}) {
    ASSERT_EQ(shot->width, before.width);
    ASSERT_EQ(shot->height, before.height);
  }
  const auto barsBefore = Bars(before, view), barsPicked = Bars(picked, view), barsAfter = Bars(after, view),
             barsFresh = Bars(fresh, view);
  ASSERT_FALSE(barsBefore.empty());

  std::size_t black = 0;
  for (const std::uint8_t* p : barsBefore) black += std::max({p[0], p[1], p[2]}) < 8;
  EXPECT_LT(black, barsBefore.size() / 100) << "black pixels in the bars";
  EXPECT_GT(Distance(barsBefore, barsFresh), 8) << "the two themes' bars look alike";
  EXPECT_LT(Distance(barsPicked, barsFresh), 2) << "the bars did not follow the theme picked in the shop";
  EXPECT_LT(Distance(barsAfter, barsFresh), 2) << "the bars left the theme after the shop closed";
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterboxPixelTest, ::testing::Values("600x1600", "1200x450"),
                         [](const auto& info) { return std::string(info.index == 0 ? "TooTall" : "TooWide"); });

}  // namespace
