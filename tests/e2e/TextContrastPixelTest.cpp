// Every text on every screen, in every language, reads against what lies beneath it: the windowed
// program's screenshots of each screen, taken with the texts drawn and again with them hidden,
// give each text's colour as drawn and the pixels under its ink, and their contrast (WCAG relative
// luminance) is at least 4.5 : 1, or 3 : 1 for text of 24 screen pixels and more (the game's face
// is bold). Runs under Xvfb; skips without a display.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/Bitmap.h"
#include "tests/e2e/WindowProgram.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Rgb = std::array<double, 3>;

constexpr float kLayoutWidth = 1080, kPhoneWidth = 1080;
constexpr double kLargeTextPixels = 24;

// The screens, each reached from the one before: its name and the driver lines that lead to it.
struct Screen {
  const char* name;
  const char* lines;
};
const Screen kScreens[] = {
    {"play", "wait 1.2"},
    {"hint", "hint"},
    {"options", "bottle 0\nbottle 0\ntap ButtonMenu\nwait 0.5"},
    {"shop", "tap DialogOption/ButtonShop\nwait 0.5"},
    {"shop_themes", "tap DialogShop/ButtonThemes\nwait 0.3"},
    {"settings",
     "tap DialogShop/ButtonHome\nwait 0.5\ntap ButtonMenu\nwait 0.5\ntap DialogOption/ButtonSetting\nwait 0.5"},
    {"privacy", "tap DialogSetting/ButtonPrivacy\nwait 0.5"},
    {"credits", "tap DialogPrivacy/ButtonClose\nwait 0.4\ntap DialogSetting/ButtonCredits\nwait 0.5"},
    {"statistics", "tap DialogCredits/ButtonClose\nwait 0.4\ntap DialogSetting/ButtonStats\nwait 0.5"},
    {"calendar", "tap DialogStats/ButtonCalendar\nwait 0.5"},
    {"win",
     "tap DialogDaily/ButtonClose\nwait 0.4\ntap DialogStats/ButtonClose\nwait 0.4\n"
     "tap DialogSetting/ButtonClose\nwait 0.4\nbottle 0\nbottle 1\nwait 4"},
    {"tip", "tap ButtonNext\nwait 1"},
    {"map", "tap ButtonMap\nwait 0.6"},
};

// The dialogs, each over everything drawn before it: while one is open only its texts are read.
const char* const kLayers[] = {"DialogOption", "DialogSetting", "DialogShop", "DialogPrivacy", "DialogCredits",
                               "DialogStats",  "DialogDaily",   "DialogMap",  "WinPopup"};

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(const Rgb& c) {
  return 0.2126 * Channel(c[0] / 255) + 0.7152 * Channel(c[1] / 255) + 0.0722 * Channel(c[2] / 255);
}
double Contrast(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Rgb At(const engine::Bitmap& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return {double(p[0]), double(p[1]), double(p[2])};
}
double Distance(const Rgb& a, const Rgb& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

struct Reading {
  bool drawn = false;  // whether hiding the text changed any pixel
  double ratio = 0;
  Rgb ink{}, ground{};
};

// The text in `box` (pixels, rows from the top): its colour as drawn is the median of the pixels
// that hiding it changed most (its glyphs' cores); the ratio is the lower tenth of its contrast
// against each pixel beneath the box, so a text crossing a bright spot is read at that spot.
Reading Read(const engine::Bitmap& shown, const engine::Bitmap& hidden, int x0, int y0, int x1, int y1) {
  Reading r;
  double most = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) most = std::max(most, Distance(At(shown, x, y), At(hidden, x, y)));
  if (most < 24) return r;  // covered or scrolled away: nothing of it is on the screen
  r.drawn = true;
  std::array<std::vector<double>, 3> core;
  std::vector<Rgb> beneath;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Rgb s = At(shown, x, y), h = At(hidden, x, y);
      beneath.push_back(h);
      if (Distance(s, h) >= 0.8 * most)
        for (int c = 0; c < 3; ++c) core[c].push_back(s[c]);
    }
  for (int c = 0; c < 3; ++c) {
    std::nth_element(core[c].begin(), core[c].begin() + core[c].size() / 2, core[c].end());
    r.ink[c] = core[c][core[c].size() / 2];
  }
  std::vector<std::pair<double, std::size_t>> ratios;
  for (std::size_t i = 0; i < beneath.size(); ++i) ratios.emplace_back(Contrast(r.ink, beneath[i]), i);
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
  r.ratio = ratios[ratios.size() / 10].first;
  r.ground = beneath[ratios[ratios.size() / 10].second];
  return r;
}

std::string Hex(const Rgb& c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", int(c[0]), int(c[1]), int(c[2]));
  return out;
}

class TextContrastPixelTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    dir =
        fs::temp_directory_path() / ("tindalo_contrast_" + std::string(GetParam()) + "_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_P(TextContrastPixelTest, EveryTextStandsOutFromWhatLiesBeneathIt) {
  // Each screen: drawn, then with the texts hidden, then its tree. Frames of 1/20 s: every frame is
  // drawn in software, and the screens are read once they have settled.
  std::string script;
  for (const Screen& screen : kScreens) {
    const std::string shot = (dir / screen.name).string();
    script += std::string(screen.lines) + "\nscreenshot " + shot + ".png\ntexts hide\nstep\nscreenshot " + shot +
              "_beneath.png\ntexts show\nstep\ntree\n";
  }
  const std::vector<Json> answers =
      window_program::Run(std::string("--driver --seed 1 --frame 0.05 --screen 1080x1920 --today 2026-12-08 --lang ") +
                              GetParam() + " --data-dir " + (dir / "data").string(),
                          dir / "script.txt", script);
  std::vector<Json> trees;
  for (const Json& answer : answers) {
    EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << answer.dump().substr(0, 300);
    if (answer.is_object() && answer.contains("nodes")) trees.push_back(answer["nodes"]);
  }
  ASSERT_EQ(trees.size(), std::size(kScreens)) << "every screen was reached";

  int read = 0;
  for (std::size_t s = 0; s < trees.size(); ++s) {
    const std::string name = kScreens[s].name;
    const engine::Bitmap shown = window_program::LoadPng(dir / (name + ".png"));
    const engine::Bitmap hidden = window_program::LoadPng(dir / (name + "_beneath.png"));
    ASSERT_TRUE(shown.width > 0 && shown.width == hidden.width && shown.height == hidden.height) << name;
    const double scale = shown.width / kLayoutWidth;
    // The top layer: the open dialog drawn last (a page opened from the settings is inside them).
    std::string layer;
    for (const Json& node : trees[s]) {
      const std::string path = node["path"];
      const std::string own = path.substr(path.rfind('/') + 1);
      if (node["active"] && std::find(std::begin(kLayers), std::end(kLayers), own) != std::end(kLayers) &&
          path.size() > layer.size())
        layer = path + "/";
    }
    for (const Json& node : trees[s]) {
      if (!node["active"] || !node.contains("ink") || node["text"].get<std::string>().empty()) continue;
      const std::string path = node["path"];
      if (!layer.empty() && path.rfind(layer, 0) != 0) continue;
      const Json& ink = node["ink"];
      const int x0 = std::max(0, int(std::floor(ink[0].get<double>() * scale)));
      const int x1 = std::min(shown.width, int(std::ceil((ink[0].get<double>() + ink[2].get<double>()) * scale)));
      const int y0 = std::max(0, int(std::floor(shown.height - (ink[1].get<double>() + ink[3].get<double>()) * scale)));
      const int y1 = std::min(shown.height, int(std::ceil(shown.height - ink[1].get<double>() * scale)));
      if (x1 - x0 < 2 || y1 - y0 < 2) continue;
      const Reading r = Read(shown, hidden, x0, y0, x1, y1);
      if (!r.drawn) continue;
      ++read;
      // Its size in the phone's pixels: the layout is as wide as the 1080-pixel screen (the
      // window may show it smaller on a small display).
      const double pixels = node["size"].get<double>() * kPhoneWidth / kLayoutWidth;
      const double needed = pixels >= kLargeTextPixels ? 3.0 : 4.5;
      EXPECT_GE(r.ratio, needed) << GetParam() << " " << name << ": " << path << " '" << node["text"].get<std::string>()
                                 << "' " << Hex(r.ink) << " on " << Hex(r.ground) << " at " << pixels << " px";
    }
  }
  EXPECT_GT(read, 100) << "texts read on the screens";
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextContrastPixelTest,
                         ::testing::Values("en", "es", "fr", "de", "it", "pt", "ru", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
