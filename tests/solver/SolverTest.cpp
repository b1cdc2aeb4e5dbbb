/*
 * Checks the solver against a plain breadth-first search, on hand-made boards with known verdicts,
 * and at its state limit. Random boards come from `Deal` with fixed seeds, so a failing board
 * comes back on each run with the same standard library. Wherever a solution is expected,
 * `ExpectSolves` replays its pours on a copy of the start board, so a pour list must really work
 * and not just have the right length.
 */
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <random>

namespace {

using solver::Bottles;
using solver::PackedBottle;
using solver::Solver;
using solver::Verdict;
constexpr std::array<int, 4> E{-1, -1, -1, -1};

// Breadth-first search over boards in board order: the shortest length, or -1 when none.
int ShortestByBreadthFirst(const Bottles& start) {
  // `seen` holds each board with its depth. Boards that differ just in bottle order count as
  // different here, which costs memory but keeps this reference simple, so it suits small boards.
  std::map<Bottles, int> seen{{start, 0}};
  std::queue<Bottles> open;
  open.push(start);
  while (!open.empty()) {
    Bottles board = open.front();
    open.pop();
    int depth = seen[board];
    if (Solver::IsSolved(board)) return depth;
    for (int s = 0; s < static_cast<int>(board.size()); ++s) {
      for (int t = 0; t < static_cast<int>(board.size()); ++t) {
        int units = s == t ? 0
                           : PackedBottle::UnitsCanPour(PackedBottle::Pack(board[static_cast<std::size_t>(s)]),
                                                        PackedBottle::Pack(board[static_cast<std::size_t>(t)]));
        if (units == 0) continue;
        Bottles next = board;
        Solver::Apply(next, {s, t, units});
        // `emplace` succeeds only for a new board. Because the queue works through boards by
        // rising depth, the first depth recorded is the shortest, and skipping known boards makes
        // the search end.
        if (seen.emplace(next, depth + 1).second) open.push(next);
      }
    }
  }
  return -1;
}

Bottles Deal(int colours, int empties, std::mt19937& random) {
  std::vector<int> units;
  // Steps of 5 modulo 12 spread the ids: 0, 5, 10, 3 for four colours. As 5 and 12 share no
  // factor, ids stay distinct up to twelve colours.
  for (int c = 0; c < colours; ++c) units.insert(units.end(), 4, (c * 5) % 12);
  std::shuffle(units.begin(), units.end(), random);
  Bottles board;
  for (int b = 0; b < colours; ++b)
    board.push_back({units[4 * b], units[4 * b + 1], units[4 * b + 2], units[4 * b + 3]});
  board.insert(board.end(), static_cast<std::size_t>(empties), E);
  return board;
}

// The assertion leaves this helper at the first pour that cannot be applied, not the calling test.
void ExpectSolves(const Bottles& start, const std::vector<solver::Pour>& pours) {
  Bottles board = start;
  for (const auto& pour : pours) ASSERT_TRUE(Solver::Apply(board, pour)) << pour.from << "->" << pour.to;
  EXPECT_TRUE(Solver::IsSolved(board));
}

TEST(SolverTest, AgreesWithBreadthFirstSearchOnSmallBoards) {
  std::mt19937 random(5);
  Solver solver;
  int unsolvable = 0;
  for (int i = 0; i < 60; ++i) {
    // One empty bottle leaves many boards stuck; two leave few.
    Bottles board = Deal(3 + i % 2, 1 + (i / 2) % 2, random);
    // Over four rounds the boards have 3 or 4 colours with one empty bottle, then 3 or 4 with two.
    int shortest = ShortestByBreadthFirst(board);
    auto result = solver.Solve(board);
    if (shortest < 0) {
      ++unsolvable;
      EXPECT_EQ(result.verdict, Verdict::Unsolvable) << "board " << i;
      continue;
    }
    ASSERT_EQ(result.verdict, Verdict::Solved) << "board " << i;
    EXPECT_EQ(static_cast<int>(result.pours.size()), shortest) << "board " << i;
    // The bound must not exceed the true shortest length, or it would be no lower bound.
    EXPECT_LE(result.lowerBound, shortest);
    ExpectSolves(board, result.pours);

    // These settings may give a longer answer, so its length is only checked from below, while its
    // pours must still solve the board.
    auto quick = solver.Solve(board, {3.0, 1'000'000});
    ASSERT_EQ(quick.verdict, Verdict::Solved);
    EXPECT_GE(quick.pours.size(), result.pours.size());
    ExpectSolves(board, quick.pours);
  }
  // Guards the `Unsolvable` branch above: without a stuck board in the sample it would go
  // untested.
  EXPECT_GT(unsolvable, 0) << "the sample should hold some stuck boards";
}

TEST(SolverTest, VerdictsForParticularBoards) {
  Solver solver;
  struct Case {
    const char* name;
    Bottles board;
    Verdict verdict;
    std::string reason;
  };
  const Case cases[] = {
      {"already solved", {{2, 2, 2, 2}, E}, Verdict::Solved, ""},
      {"one pour", {{1, -1, -1, -1}, {1, 1, 1, -1}}, Verdict::Solved, ""},
      {"no pour possible", {{0, 1, 0, 1}, {1, 0, 1, 0}}, Verdict::Unsolvable, ""},
      {"colour not in fours", {{1, 1, 1, -1}, E}, Verdict::Unsolvable, "colour 1 has 3 units"},
      {"gap below a unit", {{1, -1, 1, 1}, {1, -1, -1, -1}}, Verdict::Invalid, "gap"},
      {"colour out of range", {{12, 12, 12, 12}}, Verdict::Invalid, "colour id 12"},
      {"too many bottles", Bottles(17, E), Verdict::Invalid, "more than 16"},
  };
  for (const auto& c : cases) {
    auto result = solver.Solve(c.board);
    EXPECT_EQ(result.verdict, c.verdict) << c.name;
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.name << ": " << result.reason;
    if (c.verdict == Verdict::Solved) ExpectSolves(c.board, result.pours);
  }
  // Either bottle can be poured into the other, one unit onto three or three onto one, so a single
  // pour is enough.
  EXPECT_EQ(solver.Solve({{1, -1, -1, -1}, {1, 1, 1, -1}}).pours.size(), 1u);
}

TEST(SolverTest, GivesUpAtTheStateLimit) {
  std::mt19937 random(9);
  Solver solver;
  // Twelve colours and two empty bottles make 14 bottles, far too large a board to finish within
  // 50 states.
  Bottles board = Deal(12, 2, random);
  auto result = solver.Solve(board, {1.0, 50});
  EXPECT_EQ(result.verdict, Verdict::GaveUp);
  EXPECT_GE(result.stored, 50u);
  // The same solver object is reused afterwards as if new.
  auto full = solver.Solve(board);
  ASSERT_EQ(full.verdict, Verdict::Solved);
  ExpectSolves(board, full.pours);
}

}  // namespace
