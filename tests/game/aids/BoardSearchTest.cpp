// The analysis behind the hint and the "No moves left" notice: the hint's pour is the first of a
// shortest solution, and a board is dead exactly when no pour can bring it to a win.
#include <gtest/gtest.h>

#include <limits>

#include "game/core/BoardSearch.h"
#include "tests/game/aids/PackBoards.h"

namespace {

constexpr double kToTheEnd = std::numeric_limits<double>::infinity();

BoardAnalysis Analyse(const BoardView& view) { return *BoardSearch(view).Step(kToTheEnd); }

std::size_t ShortestLength(const solver::Bottles& board) {
  solver::Solver solver;
  solver::SolveResult result = solver.Solve(board);
  EXPECT_EQ(result.verdict, solver::Verdict::Solved);
  return result.pours.size();
}

// Over pack levels at several depths: the hinted pour is legal, and the board it leaves is solved
// in one pour fewer than the board it was given on.
TEST(BoardSearchTest, TheHintedPourLeavesABoardOnePourShorter) {
  for (int number : {1, 6, 40, 150, 420, 777, 999}) {
    for (int depth : {0, 4, 12}) {
      solver::Bottles board = aids_test::PackBoard(number, depth);
      ASSERT_FALSE(board.empty()) << "Lv_" << number;
      const std::size_t before = ShortestLength(board);
      if (before == 0) continue;
      BoardAnalysis analysis = Analyse(aids_test::ViewOf(board));
      ASSERT_TRUE(analysis.hint) << "Lv_" << number << " depth " << depth;
      EXPECT_FALSE(analysis.dead);
      solver::Packed from = solver::PackedBottle::Pack(board[static_cast<std::size_t>(analysis.hint->from)]);
      solver::Packed to = solver::PackedBottle::Pack(board[static_cast<std::size_t>(analysis.hint->to)]);
      solver::Pour pour{analysis.hint->from, analysis.hint->to, solver::PackedBottle::UnitsCanPour(from, to)};
      ASSERT_TRUE(solver::Solver::Apply(board, pour)) << "Lv_" << number << " depth " << depth;
      EXPECT_EQ(ShortestLength(board), before - 1) << "Lv_" << number << " depth " << depth;
    }
  }
}

// The hint speaks of board slots: a board shown from slot 3 on answers with those slots.
TEST(BoardSearchTest, TheHintNamesBoardSlots) {
  BoardView view = aids_test::ViewOf({{0, 0, 0, -1}, {0, -1, -1, -1}});
  view.slots = {3, 7};
  BoardAnalysis analysis = Analyse(view);
  ASSERT_TRUE(analysis.hint);
  EXPECT_TRUE((*analysis.hint == AidPour{3, 7}) || (*analysis.hint == AidPour{7, 3}));
}

TEST(BoardSearchTest, ACompleteBoardHasNoHintAndIsNotDead) {
  BoardAnalysis analysis = Analyse(aids_test::ViewOf({{1, 1, 1, 1}, {-1, -1, -1, -1}, {2, 2, 2, 2}}, true));
  EXPECT_FALSE(analysis.hint);
  EXPECT_FALSE(analysis.dead);
}

// A board the search cannot settle within its budget gets neither a hint nor the notice.
TEST(BoardSearchTest, ABoardBeyondTheBudgetIsNeitherHintedNorDead) {
  BoardAnalysis analysis = *BoardSearch(aids_test::ViewOf(aids_test::PackStart(999), true), 50).Step(kToTheEnd);
  EXPECT_TRUE(analysis.gaveUp);
  EXPECT_FALSE(analysis.hint);
  EXPECT_FALSE(analysis.dead);
}

}  // namespace
