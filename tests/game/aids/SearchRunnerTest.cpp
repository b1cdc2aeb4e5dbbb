// The runner that keeps the search away from the frame: a worker thread or 2 ms slices give the
// same answer, and a newer search replaces the one under way.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SystemMemory.h"
#include "game/core/SearchRunner.h"
#include "tests/game/aids/PackBoards.h"

namespace {

// The pack level that keeps the solver busiest (about 8,000 states, a few milliseconds).
constexpr int kHardestBoard = 959;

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
    BoardView view = aids_test::ViewOf(aids_test::PackBoard(kHardestBoard, depth));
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
    runner.Start(aids_test::ViewOf(aids_test::PackStart(kHardestBoard)));
    runner.Start(aids_test::ViewOf({{0, 1, 0, 1}, {1, 0, 1, 0}}));
    BoardAnalysis answer;
    ASSERT_GT(PollsUntilAnswer(runner, answer), 0);
    EXPECT_TRUE(answer.dead) << "the answer is the newer board's";
    EXPECT_FALSE(answer.hint);
  }
}

// Resident memory of this process in KiB (0 where /proc is missing).
long ResidentKib() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4;
}

// Two dealt-looking boards: the first stores about 314,000 states, the second about 121,000.
const solver::Bottles kLargeSearch = {{4, 3, 10, 0}, {3, -1, -1, -1}, {4, 3, 5, 5},   {2, 9, 3, -1},  {2, 9, 1, 6},
                                      {0, 8, 9, 7},  {1, 10, 11, 8},  {10, 11, 6, 7}, {4, 0, -1, -1}, {6, -1, -1, -1},
                                      {1, 9, 6, 11}, {2, 0, 8, -1},   {5, 4, 10, 5},  {7, 2, 7, -1},  {11, 8, 1, -1}};
const solver::Bottles kMediumSearch = {{8, 6, 4, 4},    {9, 10, 1, -1}, {7, -1, -1, -1}, {1, 5, 10, 9}, {3, 0, 7, 6},
                                       {11, 7, -1, -1}, {10, 2, 8, 10}, {1, 5, 3, 11},   {8, 11, 9, 2}, {6, -1, -1, -1},
                                       {11, 0, 7, 0},   {5, 0, 5, 4},   {2, 9, -1, -1},  {1, 4, 8, -1}, {3, 6, 3, 2}};

// Once a search has answered, its states and their pages are gone: the resident size comes back to
// where it was before the search, after the large board and after the medium one that follows it
// (the growth a long session would show, one hard board after another).
TEST(SearchRunnerTest, HardSearchesLeaveNoLastingMemory) {
  if (!engine::SystemMemory::kSystemAllocator)
    GTEST_SKIP() << "a sanitizer's allocator holds freed memory back on purpose";
  if (ResidentKib() == 0) GTEST_SKIP() << "no /proc/self/statm here";
  engine::SystemMemory::GiveLargeBlocksBack();
  SearchRunner runner(SearchRunner::Mode::Thread);
  BoardAnalysis answer;
  runner.Start(aids_test::ViewOf({{0, 1, 0, 1}, {1, 0, 1, 0}}));  // the worker and its stack come first
  ASSERT_GT(PollsUntilAnswer(runner, answer), 0);
  const long before = ResidentKib();
  for (const solver::Bottles* board : {&kLargeSearch, &kMediumSearch}) {
    runner.Start(aids_test::ViewOf(*board));
    ASSERT_GT(PollsUntilAnswer(runner, answer), 0);
    ASSERT_TRUE(answer.hint) << "both boards are solvable within the budget";
    EXPECT_LT(ResidentKib() - before, 3 * 1024) << "KiB kept after the search of " << board->size() << " bottles";
  }
}

TEST(SearchRunnerTest, DestroyedWhileSearchingEndsQuietly) {
  SearchRunner runner(SearchRunner::Mode::Thread);
  runner.Start(aids_test::ViewOf(aids_test::PackStart(kHardestBoard)));
}

}  // namespace
