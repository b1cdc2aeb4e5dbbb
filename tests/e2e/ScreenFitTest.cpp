// The board is laid out for the screen it has: on a tablet either way up, a landscape monitor and
// a tall phone, fourteen bottles span at least 45 % of the screen's width and height, stay clear
// of each other and of the controls, and the header's buttons stand near the screen's corners.
// The air the layout keeps above and between the rows holds every pour: a full glass pouring into
// the top row stays under the header, one pouring into the bottom row above the buttons.
#include "engine/core/Screen.h"
#include "game/app/PhoneSimulation.h"
#include "game/driver/LiquidJson.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/PolygonJson.h"

namespace e2e {
namespace {

using ScreenFitTest = GameTest;

struct Box {
  double x, y, w, h;
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// A run on a phone of `w` x `h` pixels: the boot gives the run that screen.
PhoneSimulation PhoneOf(int w, int h) {
  PhoneSimulation phone;
  phone.screen = {static_cast<float>(w), static_cast<float>(h)};
  phone.screenGiven = true;
  return phone;
}

// The driver's rectangles are layout units; the fractions below need no pixels.
Box RectOf(const Json& node) { return {node["rect"][0], node["rect"][1], node["rect"][2], node["rect"][3]}; }

TEST_F(ScreenFitTest, FourteenBottlesUseEveryScreenShape) {
  struct Screen {
    int w, h;
  };
  for (Screen screen : {Screen{1536, 2048}, Screen{2048, 1536}, Screen{1920, 1080}, Screen{1080, 2340}}) {
    Start(nullptr, PhoneOf(screen.w, screen.h));
    // The boot sets the screen: a run that lost its size would measure the reference phone.
    ASSERT_EQ(engine::Screen::width(), screen.w);
    ASSERT_EQ(engine::Screen::height(), screen.h);
    StartToBoard();
    Board(std::vector<Slots>(14, Slots{1, 2, 3, 4}), 4);
    Step(2);
    const Box canvas = RectOf(Do("tree PlayCanvas")["nodes"][0]);
    const std::string at = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    std::vector<Box> bottles, controls;
    for (int i = 0; i < 14; ++i) {
      const Box b = RectOf(Do("tree Bottles" + std::to_string(i))["nodes"][0]);
      bottles.push_back(b);
      left = std::min(left, b.x), right = std::max(right, b.x + b.w);
      bottom = std::min(bottom, b.y), top = std::max(top, b.y + b.h);
    }
    EXPECT_GE((right - left) / canvas.w, 0.45) << at;
    EXPECT_GE((top - bottom) / canvas.h, 0.45) << at;
    for (const char* name : {"ButtonMenu", "ButtonReplay", "TextLevel", "ButtonUndo", "ButtonMoreBotte", "ButtonHint"})
      controls.push_back(RectOf(Do(std::string("tree ") + name)["nodes"][0]));
    for (std::size_t i = 0; i < bottles.size(); ++i) {
      for (std::size_t j = i + 1; j < bottles.size(); ++j) EXPECT_FALSE(bottles[i].Overlaps(bottles[j])) << at;
      for (const Box& c : controls) EXPECT_FALSE(bottles[i].Overlaps(c)) << at << " bottle " << i;
    }
    const Box menu = controls[0], replay = controls[1];
    EXPECT_LE(menu.x - canvas.x, 0.1 * canvas.w) << at;
    EXPECT_GE(replay.x + replay.w, canvas.x + 0.9 * canvas.w) << at;
    for (const Box& b : {menu, replay}) EXPECT_GE(b.y, canvas.y + 0.9 * canvas.h - b.h) << at;
  }
}

// Whether the glass `outline` and the rectangle `box` share any area.
bool Touches(const liquid::Polygon& outline, const Box& box) {
  for (engine::Vector2 p : outline)
    if (p.x > box.x && p.x < box.x + box.w && p.y > box.y && p.y < box.y + box.h) return true;
  for (engine::Vector2 corner : {engine::Vector2{static_cast<float>(box.x), static_cast<float>(box.y)},
                                 {static_cast<float>(box.x + box.w), static_cast<float>(box.y)},
                                 {static_cast<float>(box.x), static_cast<float>(box.y + box.h)},
                                 {static_cast<float>(box.x + box.w), static_cast<float>(box.y + box.h)}})
    if (liquid::Contains(outline, corner)) return true;
  return false;
}

// Four-unit glasses (the least tilted pours) from the bottom row into the top row's corners, from
// the top row into the bottom row and from the row below into the corner above it, on every
// screen shape: on every frame the flying glass stays on screen and off
// every control.
TEST_F(ScreenFitTest, PoursStayClearOfTheHeaderAndTheButtons) {
  constexpr Slots E{-1, -1, -1, -1};
  struct Screen {
    int w, h;
  };
  for (Screen screen :
       {Screen{1080, 1920}, Screen{1080, 2340}, Screen{1536, 2048}, Screen{2048, 1536}, Screen{1920, 1080}}) {
    Start(nullptr, PhoneOf(screen.w, screen.h));
    StartToBoard();
    const std::string at = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    std::vector<Slots> board;
    for (int i = 0; i < 15; ++i) board.push_back({2 + i % 4, 2 + (i + 1) % 4, 2 + (i + 2) % 4, 2 + (i + 3) % 4});
    board[0] = board[4] = board[12] = E;
    board[14] = {3, 1, 1, 1};
    board[10] = {3, 8, 8, 8};
    board[2] = {3, 7, 7, 7};
    board[5] = {3, 1, 1, 1};
    Board(board, 9);
    Step(2);
    const Box canvas = RectOf(Do("tree PlayCanvas")["nodes"][0]);
    std::vector<Box> controls;
    for (const char* name : {"ButtonMenu", "ButtonMap", "ButtonReplay", "LevelCaption", "TextLevel", "TagBadge",
                             "ButtonUndo", "ButtonMoreBotte", "ButtonHint", "ButtonDaily"})
      controls.push_back(RectOf(Do(std::string("tree ") + name)["nodes"][0]));
    for (auto [from, to] : {std::pair{14, 0}, std::pair{10, 4}, std::pair{2, 12}, std::pair{5, 0}}) {
      const int before = B(to)->GetCurrentSize();
      Do("bottle " + std::to_string(from));
      Do("bottle " + std::to_string(to));
      ASSERT_TRUE(B(from)->IsMove) << at << ": " << from << " to " << to << " did not start";
      for (int frame = 0; Play()->HasRunningPours() && frame < 400; ++frame) {
        Step();
        const Json liquid = LiquidJson(*B(from));
        const liquid::Polygon glass = PolygonOf(liquid["glass"]);
        const std::string where =
            at + " " + std::to_string(from) + " to " + std::to_string(to) + " frame " + std::to_string(frame);
        for (engine::Vector2 p : glass)
          ASSERT_TRUE(p.x >= canvas.x && p.x <= canvas.x + canvas.w && p.y >= canvas.y && p.y <= canvas.y + canvas.h)
              << where << ": the glass leaves the screen at " << p.x << ", " << p.y;
        // Pouring, the glass stands still over its target: never under a control.
        if (liquid["stream"].is_null()) continue;
        for (std::size_t c = 0; c < controls.size(); ++c)
          ASSERT_FALSE(Touches(glass, controls[c])) << where << ": the pouring glass is under control " << c;
      }
      ASSERT_FALSE(Play()->HasRunningPours()) << at;
      EXPECT_GT(B(to)->GetCurrentSize(), before) << at;
    }
  }
}

// Level 1's two bottles sit in the middle of the room between the header and the buttons, on
// every screen shape.
TEST_F(ScreenFitTest, ASmallBoardSitsMidwayBetweenHeaderAndButtons) {
  struct Screen {
    int w, h;
  };
  for (Screen screen :
       {Screen{1080, 1920}, Screen{1080, 2340}, Screen{1536, 2048}, Screen{2048, 1536}, Screen{1920, 1080}}) {
    Start(nullptr, PhoneOf(screen.w, screen.h));
    ASSERT_EQ(engine::Screen::height(), screen.h);
    StartToBoard();
    Board({Slots{1, -1, -1, -1}, Slots{1, 1, 1, -1}}, 1);
    Step(2);
    const std::string at = std::to_string(screen.w) + "x" + std::to_string(screen.h);
    const Box bottle = RectOf(Do("tree Bottles0")["nodes"][0]);
    const Box header = RectOf(Do("tree ButtonMenu")["nodes"][0]), button = RectOf(Do("tree ButtonUndo")["nodes"][0]);
    const double above = header.y - (bottle.y + bottle.h), below = bottle.y - (button.y + button.h);
    EXPECT_GT(above, 0) << at;
    EXPECT_GT(below, 0) << at;
    EXPECT_LT(std::abs(above - below), 0.25 * (above + below)) << at << ": above " << above << " below " << below;
  }
}

}  // namespace
}  // namespace e2e
