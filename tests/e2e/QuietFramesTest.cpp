// Only what changed is drawn: the windowed program under the driver draws no frame while the board
// rests, draws a screenshot after a rest exactly as at once, and draws every frame in which
// something on screen moves, fades, counts or spins (a dialog opening, the shop's draw, a pour and
// its liquid surface, the victory popup's gift counter). Runs under Xvfb; skips without a display.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// A script whose answers are looked up by the name given to a line.
class Script {
 public:
  void Add(const std::string& line, const std::string& name = "") {
    if (!name.empty()) _index[name] = _lines.size();
    _lines.push_back(line);
  }
  // `frames` times: one frame, then the tree at `path` and the state.
  void Frames(const std::string& name, int frames, const std::string& path = "") {
    for (int k = 0; k < frames; ++k) {
      Add("step");
      Add(path.empty() ? "state" : "tree " + path, name + "/tree" + std::to_string(k));
      Add("state", name + "/state" + std::to_string(k));
    }
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : _lines) text += line + "\n";
    return text;
  }
  std::size_t At(const std::string& name) const { return _index.at(name); }

 private:
  std::vector<std::string> _lines;
  std::map<std::string, std::size_t> _index;
};

class QuietFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    dir = fs::temp_directory_path() / ("tindalo_quiet_frames_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "tindaloquorvex")
        << "<DataGame><CurrentLevel>0</CurrentLevel><Coin>5000</Coin></DataGame>";
  }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<Json> Run(const Script& script) {
    return window_program::Run("--driver --seed 1 --data-dir " + (dir / "data").string(), dir / "script.txt",
                               script.Text());
  }

  engine::Bitmap Load(const std::string& name) { return window_program::LoadPng(dir / name); }

  fs::path dir;
};

long long Drawn(const Json& answer) { return answer["state"]["engine"].value("drawn", -1LL); }

// The nodes of a `tree` answer that are shown (an inactive object is not drawn, whatever it does).
Json ShownNodes(const Json& tree) {
  Json shown = Json::array();
  for (const Json& node : tree.value("nodes", Json::array()))
    if (node.value("active", false)) shown.push_back(node);
  return shown;
}

// Over a stretch of frames: how many showed a change in the watched tree, and those that did
// without being drawn.
struct Stretch {
  int changed = 0, drawn = 0;
  std::vector<int> changedUndrawn;
};

Stretch Check(const std::vector<Json>& answers, const Script& script, const std::string& name, int frames,
              long long drawnBefore, const Json& treeBefore) {
  Stretch out;
  long long last = drawnBefore;
  Json previous = treeBefore;
  for (int k = 0; k < frames; ++k) {
    const Json& tree = answers.at(script.At(name + "/tree" + std::to_string(k)));
    const long long now = Drawn(answers.at(script.At(name + "/state" + std::to_string(k))));
    const bool changed = ShownNodes(tree) != ShownNodes(previous);
    if (changed) ++out.changed;
    if (now > last) ++out.drawn;
    if (changed && now == last) out.changedUndrawn.push_back(k);
    last = now;
    previous = tree;
  }
  return out;
}

TEST_F(QuietFramesTest, TheBoardAtRestDrawsNothingAndEverythingThatMovesDraws) {
  Script s;
  s.Add("wait 3");
  s.Add("state", "rest0");
  s.Add("screenshot " + (dir / "at_once.png").string(), "shot0");
  s.Add("wait 5");
  s.Add("state", "rest1");
  s.Add("screenshot " + (dir / "after_rest.png").string(), "shot1");
  s.Add("state", "option/drawn");
  s.Add("tree DialogOption", "option/before");
  s.Add("tap ButtonMenu");
  s.Frames("option", 30, "DialogOption");
  s.Add("tap DialogOption/ButtonShop");
  s.Add("wait 1");
  s.Add("tree DialogShop", "shop/before");
  s.Add("state", "shop/drawn");
  s.Add("tap DialogShop/ButtonRandom");
  s.Frames("shop", 120, "DialogShop");
  s.Add("wait 5");
  s.Add("tap DialogShop/ButtonHome");
  s.Add("wait 2");
  s.Add("bottle 1");
  s.Add("bottle 0");
  s.Add("state", "pour/before");
  s.Frames("pour", 60);
  s.Add("wait 2.5");
  s.Add("tree WinPopup", "win/before");
  s.Add("state", "win/drawn");
  s.Frames("win", 180, "WinPopup");
  const std::vector<Json> a = Run(s);
  ASSERT_GT(a.size(), s.At("win/state179")) << "the program ended early";

  EXPECT_EQ(a[s.At("rest0")]["state"]["scene"], "Play");
  EXPECT_GT(Drawn(a[s.At("rest0")]), 0);
  EXPECT_EQ(Drawn(a[s.At("rest1")]) - Drawn(a[s.At("rest0")]), 1) << "5 s at rest draw nothing but the screenshot";
  engine::Bitmap once = Load("at_once.png"), rested = Load("after_rest.png");
  ASSERT_GT(once.width, 0);
  EXPECT_EQ(once.width, rested.width);
  EXPECT_TRUE(once.pixels == rested.pixels) << "a screenshot after a rest shows what one at once shows";

  Stretch option = Check(a, s, "option", 30, Drawn(a[s.At("option/drawn")]), a[s.At("option/before")]);
  EXPECT_GT(option.changed, 5) << "the options dialog opens with an effect";
  EXPECT_TRUE(option.changedUndrawn.empty()) << "first frame changed and not drawn: " << option.changedUndrawn[0];

  Stretch shop = Check(a, s, "shop", 120, Drawn(a[s.At("shop/drawn")]), a[s.At("shop/before")]);
  EXPECT_GT(shop.changed, 5) << "the draw's highlight runs over the cells";
  EXPECT_TRUE(shop.changedUndrawn.empty()) << "first frame changed and not drawn: " << shop.changedUndrawn[0];

  const Json& poured = a[s.At("pour/before")]["state"];
  long long last = Drawn(a[s.At("pour/before")]);
  int pouring = 0, drawnWhilePouring = 0;
  for (int k = 0; k < 60; ++k) {
    const Json& state = a[s.At("pour/state" + std::to_string(k))];
    bool moving = false;
    for (const Json& b : state["state"]["bottles"]) moving = moving || b.value("pour", false) || b.value("move", false);
    if (moving) ++pouring;
    if (moving && Drawn(state) == last + 1) ++drawnWhilePouring;
    last = Drawn(state);
  }
  EXPECT_TRUE(poured["bottles"].is_array());
  EXPECT_GT(pouring, 30) << "the pour runs over the stretch";
  EXPECT_EQ(drawnWhilePouring, pouring) << "every frame of a pour is drawn";

  EXPECT_TRUE(a[s.At("win/state179")]["state"]["dialogs"].value("WinPopup", false)) << "the pour won the level";
  Stretch win = Check(a, s, "win", 180, Drawn(a[s.At("win/drawn")]), a[s.At("win/before")]);
  EXPECT_GT(win.changed, 5) << "the popup's gift counter and bar move";
  EXPECT_TRUE(win.changedUndrawn.empty()) << "first frame changed and not drawn: " << win.changedUndrawn[0];
}

}  // namespace
