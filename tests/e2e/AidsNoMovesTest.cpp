// "No moves left": shown exactly on dead boards at rest (no legal pour, or proven unsolvable with
// and without the unused extra bottle), with undo and replay pulsing; the next action removes it.
#include "tests/e2e/AidsFixture.h"

namespace e2e {
namespace {

constexpr Slots E{-1, -1, -1, -1};

class AidsNoMovesTest : public AidsTest {
 protected:
  void SetUp() override {
    AidsTest::SetUp();
    StartToBoard();
  }
  bool NoticeShown() { return Do("tree NoMovesNotice")["nodes"][0]["active"]; }
};

// The last pack level played into a dead end, extra bottle taken: legal pours remain, none wins.
const std::vector<Slots> kDeadEndOfTheLastLevel = {{4, 10, 10, 10}, {3, 0, 5, 5},    {11, 0, 10, -1}, {4, 3, 11, -1},
                                                   {2, 9, 2, 2},    {8, -1, -1, -1}, {11, 4, 4, -1},  {8, 7, 9, 9},
                                                   {5, 7, 3, 2},    {3, -1, -1, -1}, {11, 8, 0, 0},   {5, 8, 9, -1},
                                                   {7, 7, -1, -1},  {1, 1, 1, 1},    {6, 6, 6, 6}};

TEST_F(AidsNoMovesTest, AppearsExactlyOnDeadBoards) {
  struct Case {
    const char* name;
    std::vector<Slots> board;
    int colours;
    bool extraUsed;
    bool dead;
  };
  const std::vector<Case> cases = {
      {"no legal pour, extra bottle used", {{0, 1, 0, 1}, {1, 0, 1, 0}}, 2, true, true},
      {"no legal pour, alive only with the extra bottle", {{0, 1, 0, 1}, {1, 0, 1, 0}}, 2, false, false},
      {"legal pours left, none wins", kDeadEndOfTheLastLevel, 12, true, true},
      {"alive", {{0, 0, 1, 1}, {1, 1, 0, 0}, E}, 2, true, false},
      {"one pour from the win", {{0, 0, 0, -1}, {0, -1, -1, -1}, {1, 1, 1, 1}}, 2, true, false},
      {"complete", {{0, 0, 0, 0}, {1, 1, 1, 1}, E}, 2, false, false},
  };
  for (const Case& c : cases) {
    Board(c.board, c.colours);
    if (c.extraUsed) UseUpExtraBottle();
    SettleAndAnalyse();
    EXPECT_EQ(Aids()["noMoves"], c.dead) << c.name;
    EXPECT_EQ(NoticeShown(), c.dead) << c.name;
  }
}

TEST_F(AidsNoMovesTest, PulsesTheButtonsThatCanHelpAndGoesOnTheNextAction) {
  Board({{0, 1, 0, 1}, {1, 0, 1, 0}}, 2);
  UseUpExtraBottle();
  SettleAndAnalyse();
  ASSERT_TRUE(NoticeShown());
  auto* watcher = engine::FindObjectOfType<MovesWatcher>();
  ASSERT_EQ(watcher->Pulses.size(), 3u);
  EXPECT_TRUE(watcher->Pulses[0]->gameObject()->activeSelf()) << "undo";
  EXPECT_FALSE(watcher->Pulses[1]->gameObject()->activeSelf()) << "the extra bottle is used up";
  EXPECT_TRUE(watcher->Pulses[2]->gameObject()->activeSelf()) << "replay";
  const float scale = watcher->Pulses[0]->transform()->localScale().x;
  Wait(0.2f);
  EXPECT_NE(watcher->Pulses[0]->transform()->localScale().x, scale) << "the ring pulses";

  const std::string hit = Do("bottle 0")["hit"];
  EXPECT_NE(hit.find("Bottles0"), std::string::npos) << "the notice catches no tap";
  Step();
  EXPECT_FALSE(NoticeShown()) << "a lift is an action";
  EXPECT_FALSE(watcher->Pulses[0]->gameObject()->activeSelf());
  Do("bottle 0");
  SettleAndAnalyse();
  EXPECT_TRUE(NoticeShown()) << "back at rest, still dead";
  Do("tap ButtonReplay");
  SettleAndAnalyse();
  EXPECT_FALSE(NoticeShown()) << "the level's own board is alive";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The extra-bottle icon pulses only with its ring beside the notice; a board at rest is still.
TEST_F(AidsNoMovesTest, TheExtraBottleIconPulsesOnlyWithItsRing) {
  Board({{0, 0, 1, 1}, {1, 1, 0, 0}, E}, 2);
  SettleAndAnalyse();
  ASSERT_FALSE(NoticeShown());
  engine::Transform* icon = Play()->UiPlay->ButtonMoreBotte->transform()->Find("Icon");
  auto* watcher = engine::FindObjectOfType<MovesWatcher>();
  ASSERT_TRUE(icon);
  ASSERT_EQ(watcher->Pulses.size(), 3u);
  float largest = 1;
  for (int k = 0; k < 30; ++k) {
    Wait(0.1f);
    largest = std::max(largest, icon->localScale().x);
  }
  EXPECT_FLOAT_EQ(largest, 1.0f) << "still at rest";

  engine::GameObject* ring = watcher->Pulses[1]->gameObject();  // as the notice shows it
  ring->SetActive(true);
  for (int k = 0; k < 30; ++k) {
    Wait(0.1f);
    largest = std::max(largest, icon->localScale().x);
  }
  EXPECT_GT(largest, 1.02f) << "it swells beside the notice";
  ring->SetActive(false);
  EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f) << "back to its size at once";
  Wait(3);
  EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f) << "and still";
}

}  // namespace
}  // namespace e2e
