// The runner that keeps the search away from the frame: a worker thread or 2 ms slices give the
// same answer, and a newer search replaces the one under way.
#include <gtest/gtest.h>

#include "game/aids/SearchRunner.h"
#include "tests/game/aids/PackBoards.h"

namespace {

// Polls once a "frame" until the answer comes; the number of polls it took.
int PollsUntilAnswer(SearchRunner& runner, BoardAnalysis& out) {
  for (int polls = 1; polls < 100000; ++polls) {
    if (auto answer = runner.Poll()) {
      out = *answer;
      return polls;
    }
    if (runner.Busy()) runner.Await(0.001);
  }
  return -1;
}

TEST(SearchRunnerTest, SlicesAndTheWorkerGiveTheSameAnswer) {
  for (int depth : {0, 10}) {
    BoardView view = aids_test::ViewOf(aids_test::PackBoard(999, depth));
    SearchRunner threaded(SearchRunner::Mode::Thread), sliced(SearchRunner::Mode::Slices);
    threaded.Start(view);
    sliced.Start(view);
    BoardAnalysis byThread, bySlices;
    ASSERT_GT(PollsUntilAnswer(threaded, byThread), 0);
    // The sliced runner searches only inside Poll, 2 ms at a time: the hardest pack board takes several.
    int slices = 0;
    while (true) {
      ++slices;
      if (auto answer = sliced.Poll()) {
        bySlices = *answer;
        break;
      }
    }
    if (depth == 0) {
      EXPECT_GT(slices, 1);
    }
    ASSERT_TRUE(byThread.hint && bySlices.hint);
    EXPECT_EQ(*byThread.hint, *bySlices.hint) << "depth " << depth;
    EXPECT_FALSE(sliced.Busy());
    EXPECT_FALSE(sliced.Poll()) << "an answer is given once";
  }
}

TEST(SearchRunnerTest, ANewerSearchReplacesTheOneUnderWay) {
  for (auto mode : {SearchRunner::Mode::Thread, SearchRunner::Mode::Slices}) {
    SearchRunner runner(mode);
    runner.Start(aids_test::ViewOf(aids_test::PackStart(999)));
    runner.Start(aids_test::ViewOf({{0, 1, 0, 1}, {1, 0, 1, 0}}));
    BoardAnalysis answer;
    ASSERT_GT(PollsUntilAnswer(runner, answer), 0);
    EXPECT_TRUE(answer.dead) << "the answer is the newer board's";
    EXPECT_FALSE(answer.hint);
  }
}

TEST(SearchRunnerTest, DestroyedWhileSearchingEndsQuietly) {
  SearchRunner runner(SearchRunner::Mode::Thread);
  runner.Start(aids_test::ViewOf(aids_test::PackStart(999)));
}

}  // namespace
