// A player that knows the answer: the solver plans each board of the first twenty pack levels and
// the player taps the pours through the driver, waits for the victory popup and goes on.
#include "solver/Solver.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

using SolverPlayerTest = GameTest;

solver::Bottles ShownBoard(const Json& state) {
  solver::Bottles board;
  for (auto& b : state["bottles"])
    if (b["shown"]) board.push_back({b["ids"][0], b["ids"][1], b["ids"][2], b["ids"][3]});
  return board;
}

TEST_F(SolverPlayerTest, PlaysTheFirstTwentyLevelsWithTheRecordSaved) {
  StartToBoard();
  solver::Solver planner;
  for (int level = 0; level < 20; ++level) {
    ASSERT_EQ(State()["data"]["CurrentLevel"], level);
    solver::SolveResult plan = planner.Solve(ShownBoard(State()));
    ASSERT_EQ(plan.verdict, solver::Verdict::Solved) << "level index " << level;
    for (const solver::Pour& pour : plan.pours) {
      Do("bottle " + std::to_string(pour.from));
      Do("bottle " + std::to_string(pour.to));
      while (Play()->HasRunningPours()) Step();
    }
    Wait(1.9f);
    ASSERT_TRUE(State()["dialogs"]["WinPopup"]) << "level index " << level;
    if (engine::Driver::FindPath("ReviewOverlay/ButtonNotNow")) Do("tap ReviewOverlay/ButtonNotNow");
    Do("tap ButtonNext");
    if (State()["ads"]["showing"] == "interstitial") Do("ads close");
    Wait(0.5f);
  }
  EXPECT_EQ(State()["data"]["CurrentLevel"], 20);
  Do("pause");
  EXPECT_NE(Do("store")["text"].get<std::string>().find("<CurrentLevel>20</CurrentLevel>"), std::string::npos);
}

}  // namespace
}  // namespace e2e
