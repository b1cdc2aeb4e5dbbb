// What a new player meets: level 1's pointer leads the first pour and goes; the first hint names
// its glows; a small board is scaled up; the next layout takes the last win's effects and coins off the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

// A tree without nodes counts as inactive; that test comes first because there would be no first
// node to read.
bool Active(const Json& tree) { return !tree["nodes"].empty() && tree["nodes"][0]["active"].get<bool>(); }

class FirstLevelTest : public GameTest {
 protected:
  bool Over(const std::string& path, int i);
};

// Whether the centre of the object at `path` lies inside bottle `i`'s rectangle.
bool FirstLevelTest::Over(const std::string& path, int i) {
  // The rectangles are read as x, y, width and height: 100, 200, 40, 40 has its centre at 120,
  // 220.
  const Json ring = Do("tree " + path)["nodes"][0]["rect"];
  // The bottle's RectContent is measured because that is the part that moves when the bottle is
  // lifted or pours.
  const Json bottle = Do("tree Bottles" + std::to_string(i) + "/RectContent")["nodes"][0]["rect"];
  const double x = ring[0].get<double>() + ring[2].get<double>() / 2,
               y = ring[1].get<double>() + ring[3].get<double>() / 2;
  // The comparisons are strict, so a centre exactly on the edge is outside.
  return x > bottle[0].get<double>() && x < bottle[0].get<double>() + bottle[2].get<double>() &&
         y > bottle[1].get<double>() && y < bottle[1].get<double>() + bottle[3].get<double>();
}

TEST_F(FirstLevelTest, ThePointerLeadsTheFirstPourAndGoes) {
  StartToBoard();
  ASSERT_EQ(Data().CurrentLevel, 0);
  Step();
  EXPECT_TRUE(Active(Do("tree ImageTutorialRing")));
  EXPECT_TRUE(Over("ImageTutorialRing", 0)) << "first the bottle to lift";
  Do("bottle 0");
  Wait(0.3f);
  EXPECT_TRUE(Over("ImageTutorialRing", 1)) << "then the bottle to pour into";
  Do("bottle 1");
  Step();
  EXPECT_FALSE(Active(Do("tree ImageTutorialRing")));
  EXPECT_FALSE(Active(Do("tree TextTutorialTap")));
  // Levels count from zero here: 0 is level 1, so 3 is level 4.
  Data().CurrentLevel = 3;
  Play()->StartGame();
  Step();
  EXPECT_FALSE(Active(Do("tree ImageTutorialRing"))) << "only on level 1";
}

TEST_F(FirstLevelTest, TheHintsGlowsSayFromAndToTheFirstTimeOnly) {
  StartToBoard();
  Data().CurrentLevel = 4;
  Play()->StartGame();
  Wait(0.2f);
  ASSERT_TRUE(Do("hint")["hint"].is_object());
  EXPECT_TRUE(Active(Do("tree TextHintFrom")));
  EXPECT_TRUE(Active(Do("tree TextHintTo")));
  Data().CurrentLevel = 5;
  Play()->StartGame();
  Wait(0.2f);
  ASSERT_TRUE(Do("hint")["hint"].is_object());
  // The glow is checked as well, so the missing words cannot be put down to a hint that was not
  // shown.
  EXPECT_TRUE(Active(Do("tree ImageHintFrom")));
  EXPECT_FALSE(Active(Do("tree TextHintFrom"))) << "the words are taught once";
}

TEST_F(FirstLevelTest, ASmallBoardIsScaledUpAndAFullOneFits) {
  StartToBoard();
  Step();
  const float small = Play()->TempBottleTrans->localScale().x;
  // Only the number of bottles matters here; the fifteen identical fillings are never played.
  std::vector<Slots> fifteen(15, Slots{1, 2, 3, 4});
  Board(fifteen, 12);
  Step();
  const float full = Play()->TempBottleTrans->localScale().x;
  EXPECT_GT(small, 1.2f);
  EXPECT_LT(full, small);
  EXPECT_FLOAT_EQ(B(0)->transform()->parent()->parent()->localScale().x, full) << "board and pour layer share a scale";
}

// Bottle 1 gives its one unit to bottle 0, which then holds four of the only colour, and the board
// is won.
TEST_F(FirstLevelTest, TheNextLayoutClearsTheLastWinsEffects) {
  StartToBoard();
  Board({{5, 5, 5, -1}, {5, -1, -1, -1}}, 1);
  Do("bottle 1");
  Do("bottle 0");
  while (Play()->HasRunningPours()) Step();
  Wait(1.2f);
  // Counts the direct children of the play object that carry either effect's name; each match adds
  // one.
  auto effects = [] {
    int n = 0;
    for (const auto& child : Play()->gameObject()->children())
      n += child->name() == "WinEffect" || child->name() == "CompleteEffect";
    return n;
  };
  // Without effects on the screen beforehand, the zero at the end would prove nothing.
  ASSERT_GT(effects(), 0);
  Play()->StartGame();
  Step();
  EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace e2e
