// The hint through the driver: it shows the first pour of a shortest solution and changes nothing,
// waits for a board at rest, and no press, at any time or speed, ever pours.
#include "tests/e2e/AidsFixture.h"

namespace e2e {
namespace {

class AidsHintTest : public AidsTest {
 protected:
  void SetUp() override {
    AidsTest::SetUp();
    StartToBoard();
  }
  void GoToLevel(int index) {
    Data().CurrentLevel = index;
    Play()->StartGame();
    SettleAndAnalyse();
  }
  static std::size_t Shortest(const solver::Bottles& board) {
    solver::Solver solver;
    return solver.Solve(board).pours.size();
  }
  // The board as it would be after the pour, by the pour rule.
  static solver::Bottles After(solver::Bottles board, const Json& pour) {
    const int from = pour["from"], to = pour["to"];
    int units = solver::PackedBottle::UnitsCanPour(solver::PackedBottle::Pack(board[static_cast<std::size_t>(from)]),
                                                   solver::PackedBottle::Pack(board[static_cast<std::size_t>(to)]));
    EXPECT_TRUE(solver::Solver::Apply(board, {from, to, units}));
    return board;
  }
};

TEST_F(AidsHintTest, ShowsTheFirstPourOfAShortestSolutionAndChangesNothing) {
  GoToLevel(30);
  Do("events");
  const Json before = State();
  const Json hint = Do("hint")["hint"];
  ASSERT_TRUE(hint.is_object());
  Wait(0.3f);
  const Json after = State();
  // The slots and flags; the liquid as drawn follows the layout of the frame drawn last.
  auto slots = [](Json bottles) {
    for (Json& b : bottles) b.erase("liquid");
    return bottles;
  };
  EXPECT_EQ(slots(after["bottles"]), slots(before["bottles"])) << "no lift, no pour, no flag";
  EXPECT_EQ(after["actions"], before["actions"]);
  EXPECT_EQ(after["current"], -1);
  EXPECT_EQ(after["aids"]["hint"], hint);
  EXPECT_EQ(Shortest(After(ShownBoard(before), hint)), Shortest(ShownBoard(before)) - 1);

  Bottle* source = B(hint["from"]);
  EXPECT_GT(source->RectContent->localPosition().y, 1) << "the source bobs";
  EXPECT_LT(source->RectContent->localPosition().y, Bottle::LIFT / 2) << "without being lifted";
  EXPECT_TRUE(Do("tree ImageHintFrom")["nodes"][0]["active"]);
  EXPECT_TRUE(Do("tree ImageHintTo")["nodes"][0]["active"]);
  Json events = Do("events")["analytics"];
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "hint_used");
  EXPECT_EQ(events[0]["params"].dump().find("31") != std::string::npos, true) << events[0].dump();

  // The next taps play on as usual: the hinted pour itself.
  Do("bottle " + std::to_string(hint["from"].get<int>()));
  Step();
  EXPECT_TRUE(Aids()["hint"].is_null()) << "a lift clears the hint";
  Do("bottle " + std::to_string(hint["to"].get<int>()));
  EXPECT_EQ(State()["actions"], 1);
  SettleAndAnalyse();
  EXPECT_EQ(ShownBoard(State()), After(ShownBoard(before), hint));
  EXPECT_FALSE(Do("tree ImageHintFrom")["nodes"][0]["active"]);
}

// Pressed during a pour, every frame: the hint waits for the rest, then answers for the board the
// pour left; the pour is the only change, and the undo record holds it alone.
TEST_F(AidsHintTest, PressedDuringAPourFiftyTimesASecondWaitsAndNeverPours) {
  GoToLevel(12);
  const solver::Bottles start = ShownBoard(State());
  solver::Solver solver;
  const solver::Pour first = solver.Solve(start).pours.front();
  Do("bottle " + std::to_string(first.from));
  Do("bottle " + std::to_string(first.to));
  for (int frame = 0; frame < 120; ++frame) {
    Do("tap ButtonHint");
    if (Play()->HasRunningPours()) {
      EXPECT_TRUE(Aids()["hint"].is_null()) << "frame " << frame;
    }
    Step();
    ASSERT_EQ(State()["actions"], 1) << "frame " << frame;
  }
  SettleAndAnalyse();
  solver::Bottles expected = start;
  solver::Solver::Apply(expected, first);
  const Json s = State();
  EXPECT_EQ(ShownBoard(s), expected);
  EXPECT_EQ(s["current"], -1);
  ASSERT_TRUE(s["aids"]["hint"].is_object()) << "the press made during the pour is answered at rest";
  EXPECT_EQ(Shortest(After(expected, s["aids"]["hint"])), Shortest(expected) - 1);
  for (int i = 0; i < 50; ++i) Do("tap ButtonHint");
  EXPECT_EQ(ShownBoard(State()), expected);
  EXPECT_EQ(State()["actions"], 1);
}

// During the victory sequence and on the complete board the hint answers nothing and changes nothing.
TEST_F(AidsHintTest, DuringTheVictoryAndOnACompleteBoardItSaysNothing) {
  GoToLevel(0);
  const Json hint = Do("hint")["hint"];
  ASSERT_TRUE(hint.is_object());
  Do("bottle " + std::to_string(hint["from"].get<int>()));
  Do("bottle " + std::to_string(hint["to"].get<int>()));
  for (int frame = 0; frame < 200 && !State()["dialogs"]["WinPopup"]; ++frame) {
    EXPECT_TRUE(Do("hint")["hint"].is_null()) << "frame " << frame;
  }
  EXPECT_TRUE(State()["dialogs"]["WinPopup"]) << "the victory goes on undisturbed";
  EXPECT_TRUE(Do("hint")["hint"].is_null());
  EXPECT_EQ(State()["actions"], 1);
}

// A lifted bottle stays lifted; a hint for another bottle leaves it be.
TEST_F(AidsHintTest, TheLiftedBottleStaysLifted) {
  GoToLevel(30);
  const Json hint = Do("hint")["hint"];
  ASSERT_TRUE(hint.is_object());
  const int other = hint["from"] == 0 ? 1 : 0;
  Do("bottle " + std::to_string(other));
  Wait(0.3f);
  const Json again = Do("hint")["hint"];
  EXPECT_EQ(again, hint) << "the lift changes no pour of the solution";
  EXPECT_EQ(State()["current"], other);
  EXPECT_NEAR(B(other)->RectContent->localPosition().y, Bottle::LIFT, 0.5f);
}

}  // namespace
}  // namespace e2e
