// Stars and the daily board through the driver: wins played pour by pour as the solver plans them,
// with pours wasted on purpose or the hint pressed, and daily boards won on consecutive dates.
#include "game/core/PlayProgress.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "game/progress/CalendarDate.h"
#include "game/progress/ProgressStore.h"
#include "solver/Solver.h"
#include "tests/e2e/SolverPlayFixture.h"

namespace e2e {
namespace {

// Plays levels and daily boards to a win through the driver, then compares the JSON state, the
// popup's texts and the last win's record with counts worked out from the solver's shortest
// solution. WinBoard returns that shortest count, so the expectations hold whatever the board's
// real minimum is. State() gives a snapshot, so it has to be read again after each action that
// should change it. For daily boards the date is fixed before the calendar is opened, since the
// board and the streak depend on it.
class ProgressPlayTest : public SolverPlayTest {
 protected:
  // DAILY opens the calendar; its PLAY TODAY lays out the board.
  void OpenDaily() {
    Do("tap ButtonDaily");
    EXPECT_TRUE(State()["dialogs"]["DialogDaily"]) << "DAILY shows the calendar first";
    Do("tap DialogDaily/ButtonPlay");
  }
  std::string PoursLine() { return Do("tree WinPopup/TextPours")["nodes"][0]["text"]; }
  std::string ThreeStarsLine() { return Do("tree WinPopup/TextThreeStars")["nodes"][0]["text"]; }
  // Lays out the level of index `level` again, as the replay button does.
  void Replay(int level) {
    // StartGame is called directly here, not through a popup button, so a popup left from the
    // previous win has to be hidden first.
    if (State()["dialogs"]["WinPopup"]) Play()->UiPlay->WinPopup->Hide();
    // StartGame takes no argument, so the level must be set before it runs.
    Data().CurrentLevel = level;
    Play()->StartGame();
    Step();
  }
};

// The four wins share one level and build on each other: wasted pours of 4, 1, 0 and 0 make the
// stored best fall from fewest + 4 to fewest, so reordering them changes the expected values.
TEST_F(ProgressPlayTest, AnOptimalWinEarnsThreeStarsAWastefulOneFewerAHintedOneAtMostTwo) {
  Data().CurrentLevel = 7;
  StartToBoard();
  const int fewest = WinBoard(/*wasted=*/4);
  Json progress = State()["progress"];
  EXPECT_EQ(progress["stars"]["7"], 1) << "4 wasted pours on " << fewest;
  EXPECT_EQ(progress["best"]["7"], fewest + 4);
  EXPECT_EQ(PoursLine(), std::to_string(fewest + 4) + " pours") << "a first win has no best before it";
  EXPECT_EQ(ThreeStarsLine(), "3 stars: " + std::to_string(fewest) + " pours or fewer");

  Replay(7);
  WinBoard(/*wasted=*/1);
  EXPECT_EQ(Play()->PlayProgress->LastWin()->stars, 2);
  EXPECT_EQ(State()["progress"]["stars"]["7"], 2);

  Replay(7);
  WinBoard();
  progress = State()["progress"];
  EXPECT_EQ(progress["stars"]["7"], 3);
  EXPECT_EQ(progress["best"]["7"], fewest);
  EXPECT_EQ(progress["stats"]["threeStars"], 1);
  EXPECT_EQ(PoursLine(), std::to_string(fewest) + " pours · new best!");

  Replay(7);
  WinBoard(0, /*hinted=*/true);
  // LastWin describes only the win just played, while the stored stars keep the best one, so the
  // two differ from here on: 2 against 3.
  EXPECT_EQ(Play()->PlayProgress->LastWin()->stars, 2) << "the hint caps the win at two stars";
  progress = State()["progress"];
  EXPECT_EQ(progress["stars"]["7"], 3) << "the best result stays";
  EXPECT_EQ(progress["stats"]["wins"], 4);
  EXPECT_EQ(progress["stats"]["hints"], 1);
  // Four wins of `fewest` pours each, plus the 4 + 1 wasted ones.
  EXPECT_EQ(progress["stats"]["pours"], 4 * fewest + 5);
}

TEST_F(ProgressPlayTest, DailyWinsMakeAStreakAndLeaveTheLevelAndTheGiftBarAlone) {
  Data().CurrentLevel = 12;
  Data().WinCount = 3;
  StartToBoard();
  const CalendarDate first = *CalendarDate::Parse("2026-12-28");
  // Offsets from 28 December: 0, 1 and 2 are consecutive, and 4 is 1 January, so the run also
  // crosses a year's end.
  const std::vector<int> days = {0, 1, 2, 4};  // the 31st is missed
  for (int day : days) {
    CalendarDate::FixToday(first.AddDays(day));
    OpenDaily();
    Json state = State();
    ASSERT_TRUE(state["daily"]["active"]);
    EXPECT_EQ(state["daily"]["date"], first.AddDays(day).Text());
    EXPECT_LE(state["level"]["NumBottle"], 9) << "a player at level 13 gets a small board";
    EXPECT_EQ(Do("tree TextLevel")["nodes"][0]["text"], "DAILY · " + first.AddDays(day).ShortTitle());
    WinBoard();
    state = State();
    EXPECT_TRUE(state["progress"]["daily"]["won"]);
    EXPECT_FALSE(Do("tree WinPopup/SliderPercent")["nodes"][0]["active"]) << "no gift bar after a daily board";
    Do("tap ButtonNext");
    EXPECT_NE(State()["ads"]["showing"], "interstitial");
    state = State();
    EXPECT_FALSE(state["daily"]["active"]);
    EXPECT_TRUE(state["dialogs"]["DialogDaily"]) << "the calendar shows the day won";
    Do("tap DialogDaily/ButtonClose");
    // `state` was read before the calendar closed; index 12 and the gift count of 3 are the values
    // set at the start.
    EXPECT_EQ(state["data"]["CurrentLevel"], 12);
    EXPECT_EQ(state["data"]["WinCount"], 3);
    EXPECT_EQ(state["progress"]["stats"]["wins"], 0);
    if (day == 2) {
      EXPECT_EQ(state["progress"]["daily"]["streak"], 3);
      // Moves to 1 January before that day is won; the next round fixes the same date and wins it,
      // which starts a new streak at 1.
      CalendarDate::FixToday(first.AddDays(4));
      EXPECT_EQ(State()["progress"]["daily"]["streak"], 0) << "a missed day ends the streak";
    }
  }
  Json daily = State()["progress"]["daily"];
  EXPECT_EQ(daily["streak"], 1);
  EXPECT_EQ(daily["best"], 3);
  // The caption shows the zero-based index plus one, so index 12 reads 13.
  EXPECT_EQ(Do("tree TextLevel")["nodes"][0]["text"], "13");

  // Kept across a restart, under its own key (the new run reads the clock: the date is fixed again).
  Do("pause");
  Start();
  CalendarDate::FixToday(first.AddDays(4));
  StartToBoard();
  daily = State()["progress"]["daily"];
  EXPECT_EQ(daily["best"], 3);
  EXPECT_TRUE(daily["won"]);
}

TEST_F(ProgressPlayTest, TheDailyBoardOfADateIsTheSameInEveryLaunchAndReplaysWithoutAnAd) {
  CalendarDate::FixToday(*CalendarDate::Parse("2026-12-30"));
  Data().CurrentLevel = 20;
  StartToBoard();
  OpenDaily();
  // Taken before any tap, as the reference for both the replay and the new launch.
  const Json board = State()["bottles"];
  Do("bottle 0");
  Do("tap ButtonReplay");
  EXPECT_EQ(State()["ads"]["showing"], "none") << "no interstitial on the daily board";
  EXPECT_EQ(State()["bottles"], board);
  Start();
  CalendarDate::FixToday(*CalendarDate::Parse("2026-12-30"));
  StartToBoard();
  OpenDaily();
  EXPECT_EQ(State()["bottles"], board);
}

}  // namespace
}  // namespace e2e
