// The player's way back through the game, through the driver: levels won and replayed from the map
// (stars that rise while the level, the win count and the gift bar stay), the daily board fitted
// to the player and reached through its calendar, dialogs that close back to where they opened.
#include "engine/platform/services/Clipboard.h"
#include "game/core/PlayProgress.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "game/progress/CalendarDate.h"
#include "game/services/AdsController.h"
#include "game/ui/BoardNotice.h"
#include "solver/Solver.h"
#include "tests/e2e/SolverPlayFixture.h"

namespace e2e {
namespace {

class JourneyTest : public SolverPlayTest {
 protected:
  std::string Text(const std::string& path) { return Do("tree " + path)["nodes"][0]["text"]; }
};

TEST_F(JourneyTest, AWonLevelReplayedFromTheMapRaisesItsStarsAndLeavesTheLevelAndTheGiftBar) {
  Data().CurrentLevel = 0;
  Data().NumUndo = 50;
  Data().NoAds = true;  // no interstitial between the levels
  StartToBoard();
  // Level 2 is won with four pours wasted, levels 1 and 3 as the solver plans them.
  for (int level = 0; level < 3; ++level) {
    WinBoard(level == 1 ? 4 : 0);
    Do("tap ButtonNext");
    Wait(0.5f);
  }
  Json state = State();
  ASSERT_EQ(state["data"]["CurrentLevel"], 3);
  const int stars = state["progress"]["stars"]["1"], best = state["progress"]["best"]["1"];
  ASSERT_LT(stars, 3);
  const Json data = state["data"];
  EXPECT_EQ(state["replay"], nullptr);

  EXPECT_EQ(Do("tap ButtonMap")["hit"], "PlayCanvas/UIPlay/ButtonMap");
  Wait(0.4f);
  EXPECT_TRUE(State()["dialogs"]["DialogMap"]);
  EXPECT_EQ(Text("DialogMap/Chapter1/TextStars"), std::to_string(6 + stars) + "/60");
  EXPECT_EQ(Text("DialogMap/TextTotal"), std::to_string(6 + stars) + " of 2997 stars");
  Do("tap DialogMap/Level5");
  EXPECT_TRUE(State()["dialogs"]["DialogMap"]) << "a level not reached yet stays locked";

  Do("tap DialogMap/Level2");
  state = State();
  EXPECT_FALSE(state["dialogs"]["DialogMap"]);
  EXPECT_EQ(state["replay"], (Json{{"level", 2}}));
  EXPECT_EQ(Text("TextLevel"), "2");
  EXPECT_EQ(Text("LevelCaption"), "REPLAY");
  const int fewest = WinBoard();
  EXPECT_LT(fewest, best);
  state = State();
  EXPECT_EQ(state["progress"]["stars"]["1"], 3) << "the better stars replace the worse";
  EXPECT_EQ(state["progress"]["best"]["1"], fewest);
  EXPECT_EQ(state["progress"]["stats"]["wins"], 3) << "a replay is not a new level won";
  EXPECT_FALSE(Do("tree WinPopup/SliderPercent")["nodes"][0]["active"]) << "no gift bar after a replay";
  Do("tap ButtonNext");
  state = State();
  EXPECT_EQ(state["replay"], nullptr);
  EXPECT_TRUE(state["dialogs"]["DialogMap"]) << "NEXT after a replay goes back to the map";
  EXPECT_EQ(state["data"]["CurrentLevel"], data["CurrentLevel"]);
  EXPECT_EQ(state["data"]["WinCount"], data["WinCount"]);
  EXPECT_EQ(Text("DialogMap/Chapter1/TextStars"), "9/60");
  EXPECT_EQ(Text("DialogMap/TextTotal"), "9 of 2997 stars");

  // The current level's cell, or the level label, lead back to the current level.
  Do("tap DialogMap/Level4");
  EXPECT_FALSE(State()["dialogs"]["DialogMap"]);
  EXPECT_EQ(Text("TextLevel"), "4");
  Do("tap ButtonLevel");
  EXPECT_TRUE(State()["dialogs"]["DialogMap"]);
}

// A replay's NEXT leads back to the map without an interstitial, and leaves the interstitial
// timer counting on.
TEST_F(JourneyTest, AReplayShowsNoInterstitialAndLeavesItsTimerCounting) {
  Data().CurrentLevel = 9;
  StartToBoard();
  Wait(2);  // the ads loaded
  Do("tap ButtonMap");
  Wait(0.4f);
  Do("tap DialogMap/Level3");
  ASSERT_EQ(State()["replay"], (Json{{"level", 3}}));
  WinBoard();
  GameController::AdsController->TimeWatchAds = 1000;  // an interstitial is due
  ASSERT_TRUE(State()["ads"]["interReady"]);
  Do("tap ButtonNext");
  Json state = State();
  EXPECT_EQ(state["ads"]["showing"], "none");
  EXPECT_GE(state["ads"]["TimeWatchAds"].get<double>(), 1000) << "the interstitial timer is not restarted";
  EXPECT_TRUE(state["dialogs"]["DialogMap"]);
  EXPECT_EQ(state["data"]["CurrentLevel"], 9);

  // The same NEXT after the current level shows the interstitial that is due.
  Do("tap DialogMap/ButtonClose");
  WinBoard();
  GameController::AdsController->TimeWatchAds = 1000;
  Do("tap ButtonNext");
  EXPECT_EQ(State()["ads"]["showing"], "interstitial");
}

// 999 levels and a player far along: the map opens at the current level's chapter, builds only a
// few chapter blocks, and scrolls down to the last chapter's 19 levels.
TEST_F(JourneyTest, TheMapOpensAtTheCurrentLevelAndReachesTheLastChapter) {
  Data().CurrentLevel = 504;
  StartToBoard();
  Do("tap TextLevel");
  Wait(0.4f);
  Json nodes = Do("tree DialogMap/Level505")["nodes"];
  ASSERT_TRUE(nodes[0]["active"]) << "the current level's chapter is drawn";
  EXPECT_EQ(Text("DialogMap/Chapter26/TextTitle"), "CHAPTER 26");
  Json chapters = Do("tree DialogMap/Content")["nodes"];
  int blocks = 0;
  for (auto& node : chapters)
    if (node["path"].get<std::string>().find("/Chapter") != std::string::npos &&
        node["path"].get<std::string>().rfind("/Chapter") + 1 == node["path"].get<std::string>().rfind('/') + 1)
      ++blocks;
  EXPECT_LE(blocks, 4) << "chapter blocks are reused, not one per chapter";
  for (int i = 0; i < 60; ++i) Do("drag DialogMap/View 0 900 0.1");
  Wait(0.2f);
  EXPECT_TRUE(Do("tree DialogMap/Level999")["nodes"][0]["active"]);
  EXPECT_EQ(Text("DialogMap/Chapter50/TextStars"), "0/57");
  EXPECT_TRUE(Do("tree DialogMap/Chapter50/Level999")["nodes"][0]["active"]);
}

// DAILY opens the calendar first; PLAY TODAY lays out a board of the player's band.
TEST_F(JourneyTest, DailyShowsTheCalendarFirstAndABoardOfThePlayersBand) {
  CalendarDate::FixToday(CalendarDate::Parse("2026-12-30"));
  // {level index, fewest bottles, most bottles}: level 3 and level 500.
  const std::array<std::array<int, 3>, 2> cases = {{{2, 4, 9}, {499, 12, 14}}};
  for (auto [level, fewest, most] : cases) {
    Start();
    Data().CurrentLevel = level;
    StartToBoard();
    Do("tap ButtonDaily");
    Json state = State();
    EXPECT_TRUE(state["dialogs"]["DialogDaily"]);
    EXPECT_FALSE(state["daily"]["active"]) << "the calendar comes before the board";
    EXPECT_EQ(Text("DialogDaily/ButtonPlay/Label"), "PLAY TODAY");
    Do("tap DialogDaily/ButtonPlay");
    state = State();
    ASSERT_TRUE(state["daily"]["active"]);
    EXPECT_FALSE(state["dialogs"]["DialogDaily"]);
    EXPECT_GE(state["level"]["NumBottle"], fewest) << "level " << level + 1;
    EXPECT_LE(state["level"]["NumBottle"], most) << "level " << level + 1;
    solver::Solver solver;
    solver::SolveResult proof = solver.Solve(ShownBoard(state));
    ASSERT_EQ(proof.verdict, solver::Verdict::Solved) << "solvable without the extra bottle";
    if (level < 29) {
      EXPECT_LE(proof.pours.size(), 25u);
    }
    Do("tap ButtonDaily");
    EXPECT_FALSE(State()["daily"]["active"]) << "LEVELS goes back to the current level";
  }
}

// Settings → statistics → calendar: each close goes one step back.
TEST_F(JourneyTest, AClosedDialogReturnsToTheOneThatOpenedIt) {
  StartToBoard();
  Do("tap ButtonMenu");
  Wait(0.4f);
  Do("tap DialogOption/ButtonSetting");
  Wait(0.4f);
  Do("tap DialogSetting/ButtonStats");
  Wait(0.4f);
  Do("tap DialogStats/ButtonCalendar");
  Wait(0.4f);
  Json dialogs = State()["dialogs"];
  EXPECT_TRUE(dialogs["DialogDaily"]);
  EXPECT_FALSE(dialogs["DialogStats"]);
  Do("tap DialogDaily/ButtonClose");
  Wait(0.4f);
  dialogs = State()["dialogs"];
  EXPECT_FALSE(dialogs["DialogDaily"]);
  EXPECT_TRUE(dialogs["DialogStats"]) << "closing the calendar returns to the statistics";
  Do("tap DialogStats/ButtonClose");
  Wait(0.4f);
  dialogs = State()["dialogs"];
  EXPECT_FALSE(dialogs["DialogStats"]);
  EXPECT_TRUE(dialogs["DialogSetting"]) << "closing the statistics returns to the settings";
  Do("tap DialogSetting/ButtonClose");
  EXPECT_FALSE(State()["dialogs"]["DialogSetting"]);

  // The calendar opened from DAILY closes to the board.
  Do("tap ButtonDaily");
  Wait(0.4f);
  Do("tap DialogDaily/ButtonClose");
  dialogs = State()["dialogs"];
  for (const char* name : {"DialogDaily", "DialogStats", "DialogSetting", "DialogOption"})
    EXPECT_FALSE(dialogs[name]) << name;
}

// A level's code opens the same board as a shared board: its win records nothing in the level
// record, and SHARE copies the result, the code and its link.
TEST_F(JourneyTest, ABoardCodeOpensItsSourceBoardAndItsWinIsSharedButNotRecorded) {
  Data().CurrentLevel = 41;
  Data().NoAds = true;
  StartToBoard();
  const std::string code = Do("boardcode")["code"];
  const Json source = State()["bottles"];
  EXPECT_EQ(State()["boardCode"], code);
  const int fewest = WinBoard();
  Do("tap ButtonShare");
  EXPECT_EQ(engine::Clipboard::last(), "Tindalo · level 42 · ★★★ in " + std::to_string(fewest) + " pours · " + code +
                                           "\nhttps://tindalo.example/play/#b=" + code);
  EXPECT_EQ(Text("WinPopup/TextCopied"), "Copied: send it to a friend");
  Do("tap WinPopup/ButtonLink");  // hidden once copied: the tap reaches what lies under it
  Do("tap ButtonNext");
  Json record = State();

  // A new launch on the same store, asked to open the code.
  _driver.reset();
  Boot({.store = nullptr,
        .dataDirectory = _dataDir.string(),
        .remoteSource = "",
        .seed = 7,
        .boardCode = code,
        .sound = false});
  _driver = MakeDriver();
  StartToBoard();
  Json state = State();
  EXPECT_EQ(state["boardCode"], code);
  EXPECT_EQ(state["bottles"], source) << "the code's board is its source's";
  EXPECT_EQ(Text("TextLevel"), "SHARED BOARD");
  EXPECT_EQ(state["data"]["CurrentLevel"], 42);
  WinBoard();
  EXPECT_EQ(Text("WinPopup/Panel/ImageTop/Title"), "BOARD COMPLETE");
  Do("tap ButtonShare");
  EXPECT_EQ(engine::Clipboard::last().rfind("Tindalo · shared board · ★★★ in ", 0), 0u) << engine::Clipboard::last();
  state = State();
  EXPECT_EQ(state["progress"]["stars"], record["progress"]["stars"]) << "a shared board's win records nothing";
  EXPECT_EQ(state["progress"]["best"], record["progress"]["best"]);
  EXPECT_EQ(state["progress"]["stats"]["wins"], record["progress"]["stats"]["wins"]);
  EXPECT_EQ(state["data"]["WinCount"], record["data"]["WinCount"]);
  Do("tap ButtonNext");
  EXPECT_EQ(Text("TextLevel"), "43");
  EXPECT_EQ(State()["data"]["CurrentLevel"], 42);
}

// A code that does not open leaves the current level and says why, over the board.
TEST_F(JourneyTest, ACodeThatDoesNotOpenLeavesTheLevelAndSaysWhy) {
  _driver.reset();
  Boot({.store = nullptr,
        .dataDirectory = _dataDir.string(),
        .remoteSource = "",
        .seed = 7,
        .boardCode = "1ABC-not-a-code",
        .sound = false});
  _driver = MakeDriver();
  StartToBoard();
  EXPECT_EQ(Text("TextLevel"), "1");
  EXPECT_TRUE(Do("tree BoardNotice")["nodes"][0]["active"]);
  EXPECT_EQ(Text("BoardNotice/TextNotice").substr(0, 26), "This is not a board code: ");
  Wait(BoardNotice::SHOWN_SECONDS + 0.5f);
  EXPECT_FALSE(Do("tree BoardNotice")["nodes"][0]["active"]);
}

}  // namespace
}  // namespace e2e
