// The colour symbols on the screen itself: the windowed program pours with the symbols on, and
// the pixels of screenshots show each symbol's white inside its band, with the band's own colour
// on either side: in the target while its new band rises, and in both bottles after the pour. (The
// tilted source is checked against the bands' geometry in AidsSymbolsTest.) Runs under Xvfb;
// skips without a display.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/render/Bitmap.h"
#include "tests/e2e/WindowProgram.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class AidsSymbolsPixelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    dir = fs::temp_directory_path() / ("tindalo_symbols_pixels_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    // The level shown as 4: none of its colours is so dark that the glass's highlight stripe, a
    // few pixels beside a symbol, leaves the band's tint.
    std::ofstream(dir / "data" / "tindaloquorvex") << "<DataGame><CurrentLevel>3</CurrentLevel></DataGame>";
    std::ofstream(dir / "data" / "tindalo_symbols") << "1";
  }
  void TearDown() override { fs::remove_all(dir); }

  // The program's answers to `script`, one JSON object a line.
  std::vector<Json> Run(const std::string& mode, const std::string& script) {
    return window_program::Run(mode + " --seed 1 --data-dir " + (dir / "data").string(), dir / "script.txt", script);
  }

  engine::Bitmap Load(const std::string& name) { return window_program::LoadPng(dir / name); }

  fs::path dir;
};

struct Rgb {
  int r, g, b;
};

// Each shown symbol of the bottle's tree against the screenshot: white at its centre, the band's
// tint left and right of it, and its centre within the filled part of its band. The symbols checked.
int CheckSymbols(const engine::Bitmap& shot, const Json& nodes, const std::string& where) {
  const double scale = shot.width / 1080.0;
  auto pixel = [&](double x, double y) {
    int px = std::clamp(static_cast<int>(x * scale), 0, shot.width - 1);
    int py = std::clamp(static_cast<int>(shot.height - y * scale), 0, shot.height - 1);
    const std::uint8_t* p = shot.at(px, py);
    return Rgb{p[0], p[1], p[2]};
  };
  int checked = 0;
  for (const Json& band : nodes) {
    const std::string path = band["path"];
    const auto slash = path.rfind('/');
    if (path.compare(slash + 1, 11, "ImageWaters") != 0 || !band["active"]) continue;
    const std::string symbolPath = path.substr(0, slash) + "/Symbols/ImageSymbols" + path.substr(slash + 12);
    const Json* symbol = nullptr;
    for (const Json& node : nodes)
      if (node["path"] == symbolPath) symbol = &node;
    if (!symbol || !(*symbol)["active"]) continue;
    const auto& s = (*symbol)["rect"];
    const double cx = s[0].get<double>() + s[2].get<double>() / 2, cy = s[1].get<double>() + s[3].get<double>() / 2;
    if (s[2].get<double>() * scale < 8) continue;  // too small to sample
    const auto& b = band["rect"];
    const double filledTop = b[1].get<double>() + band["fill"].get<double>() * b[3].get<double>();
    EXPECT_GE(cy, b[1].get<double>()) << where << " " << path;
    EXPECT_LE(cy, filledTop) << where << " " << path;
    Rgb centre = pixel(cx, cy);
    EXPECT_GT(std::min({centre.r, centre.g, centre.b}), 200) << where << " " << path << ": not white at the centre";
    const Rgb tint{static_cast<int>(band["color"][0].get<double>() * 255),
                   static_cast<int>(band["color"][1].get<double>() * 255),
                   static_cast<int>(band["color"][2].get<double>() * 255)};
    for (double side : {-1.0, 1.0}) {
      Rgb p = pixel(cx + side * (s[2].get<double>() / 2 + 6 / scale), cy);
      EXPECT_LT(std::abs(p.r - tint.r) + std::abs(p.g - tint.g) + std::abs(p.b - tint.b), 150)
          << where << " " << path << ": not the band's colour beside the symbol";
    }
    ++checked;
  }
  return checked;
}

TEST_F(AidsSymbolsPixelTest, SymbolsSitInsideTheirBandsThroughAPour) {
  std::vector<Json> planned = Run("--headless", "wait 2.2\nhint\n");
  ASSERT_EQ(planned.size(), 2u);
  const Json hint = planned[1]["hint"];
  ASSERT_TRUE(hint.is_object()) << planned[1].dump();
  const std::string from = std::to_string(hint["from"].get<int>()), to = std::to_string(hint["to"].get<int>());
  const std::string mid = (dir / "mid.png").string(), after = (dir / "after.png").string();
  std::vector<Json> answers = Run(
      "--driver", "wait 2.2\nbottle " + from + "\nbottle " + to + "\nwait 0.9\nscreenshot " + mid + "\ntree Bottles" +
                      to + "\nwait 3\nscreenshot " + after + "\ntree Bottles" + from + "\ntree Bottles" + to + "\n");
  ASSERT_EQ(answers.size(), 10u);
  for (const Json& a : answers) ASSERT_TRUE(a.value("ok", false)) << a.dump();
  const engine::Bitmap midShot = Load("mid.png"), afterShot = Load("after.png");
  EXPECT_GT(CheckSymbols(midShot, answers[5]["nodes"], "target mid-pour"), 0);
  EXPECT_GT(CheckSymbols(afterShot, answers[8]["nodes"], "source after the pour"), 0);
  EXPECT_GT(CheckSymbols(afterShot, answers[9]["nodes"], "target after the pour"), 0);
}

}  // namespace
