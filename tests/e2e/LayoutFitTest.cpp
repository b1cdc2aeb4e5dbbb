// The board fits: boards of 5, 10 and 15 bottles on 9:16 and 9:19.5 screens overlap neither each
// other nor the controls, and leave the banner's strip at the bottom free.
#include "engine/core/Screen.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

using LayoutFitTest = GameTest;

struct Box {
  double x, y, w, h;
  // Strict comparisons let boxes touch: one from x 0 with width 100 and one starting at x 100 fail
  // 100 < 100, so neighbours sharing an edge pass.
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

Box RectOf(const Json& node) { return {node["rect"][0], node["rect"][1], node["rect"][2], node["rect"][3]}; }

TEST_F(LayoutFitTest, BoardsOfFiveTenAndFifteenFitBothScreens) {
  // Each height gets its own game start, because the simulated phone is handed over in Start. 1080
  // by 1920 is 9:16 and 1080 by 2340 is 9:19.5.
  for (int height : {1920, 2340}) {
    PhoneSimulation phone;
    phone.screen = {1080, static_cast<float>(height)};
    phone.screenGiven = true;
    Start(nullptr, phone);
    // Without this, a start that ignored the given size could measure the same screen twice and
    // still pass.
    ASSERT_EQ(engine::Screen::height(), height);
    StartToBoard();
    for (int count : {5, 10, 15}) {
      Board(std::vector<Slots>(static_cast<std::size_t>(count), Slots{1, 2, 3, 4}), 4);
      Step();
      std::vector<Box> bottles, controls;
      for (int i = 0; i < count; ++i) bottles.push_back(RectOf(Do("tree Bottles" + std::to_string(i))["nodes"][0]));
      for (const char* name :
           {"ButtonMenu", "ButtonReplay", "TextLevel", "ButtonUndo", "ButtonMoreBotte", "ButtonHint"})
        controls.push_back(RectOf(Do(std::string("tree ") + name)["nodes"][0]));
      for (std::size_t i = 0; i < bottles.size(); ++i) {
        const Box& b = bottles[i];
        // y counts up from the bottom edge, so the lowest 150 units are the banner's strip: a
        // bottle at y 150 passes, one at 149 fails.
        EXPECT_GE(b.y, 150) << height << " " << count << " bottle " << i << " is over the banner";
        EXPECT_LE(b.y + b.h, height) << height << " " << count;
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.x + b.w, 1080);
        // Starting at i + 1 compares each pair once and no bottle with itself: 105 pairs for 15
        // bottles.
        for (std::size_t j = i + 1; j < bottles.size(); ++j)
          EXPECT_FALSE(b.Overlaps(bottles[j])) << height << " " << i << " " << j;
        for (const Box& c : controls) EXPECT_FALSE(b.Overlaps(c)) << height << " " << count << " bottle " << i;
      }
    }
  }
}

}  // namespace
}  // namespace e2e
