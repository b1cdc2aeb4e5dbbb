// A game played through the driver as the solver plans it: pours one at a time, pours wasted on
// purpose and taken back, the hint pressed; the date the test fixes is let go afterwards.
#pragma once

#include "game/core/PlayProgress.h"
#include "game/core/UIPlay.h"
#include "game/progress/CalendarDate.h"
#include "solver/Solver.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {

class SolverPlayTest : public GameTest {
 protected:
  void TearDown() override {
    CalendarDate::FixToday(std::nullopt);
    GameTest::TearDown();
  }

  static solver::Bottles ShownBoard(const Json& state) {
    solver::Bottles board;
    for (auto& b : state["bottles"])
      if (b["shown"]) board.push_back({b["ids"][0], b["ids"][1], b["ids"][2], b["ids"][3]});
    return board;
  }
  void Pour(int from, int to) {
    Do("bottle " + std::to_string(from));
    Do("bottle " + std::to_string(to));
    while (Play()->HasRunningPours()) Step();
  }
  // `wasted` pours into an empty bottle, each taken back with undo, then the solver's plan.
  int WinBoard(int wasted = 0, bool hinted = false) {
    solver::Bottles board = ShownBoard(State());
    solver::Solver planner;
    solver::SolveResult plan = planner.Solve(board);
    EXPECT_EQ(plan.verdict, solver::Verdict::Solved);
    const int empty = static_cast<int>(board.size()) - 1;
    for (int i = 0; i < wasted; ++i) {
      Pour(0, empty);
      Do("tap ButtonUndo");
    }
    if (hinted) {
      Play()->PlayProgress->Await(10);
      Do("hint");
    }
    for (const solver::Pour& pour : plan.pours) Pour(pour.from, pour.to);
    Wait(2.4f);
    EXPECT_TRUE(State()["dialogs"]["WinPopup"]);
    return static_cast<int>(plan.pours.size());
  }
};

}  // namespace e2e
