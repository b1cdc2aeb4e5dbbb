// Winning: the win counted once, the popup 1.8 s after the last pour, the gift bar and its gift,
// the way on to the next level, the review request, the events and the interstitials.
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

// The tests here drive the game through text commands: Do sends one and returns its JSON answer,
// State reads the whole state, and Data and Play reach into the running game to set up a level or
// win count directly. SetUp leaves the board on screen, so a test can win with a single
// WinOnePour.
class VictoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToBoard();
  }
  bool PopupShown() { return State()["dialogs"]["WinPopup"]; }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    const Json events = Do("events");
    for (auto& e : events["analytics"]) names.push_back(e["name"]);
    return names;
  }
};

TEST_F(VictoryTest, TheWinCountsOnceAndThePopupOpens18SecondsAfterTheLastPour) {
  const int wins = Data().WinCount;
  WinOnePour();
  EXPECT_EQ(Data().WinCount, wins + 1);
  // Stops two sixtieths of a second short of the deadline; the later wait of three sixtieths ends
  // one past it, which pins the opening to within a few frames of 1.8 s.
  Wait(1.8f - 2.0f / 60);
  Json s = State();
  EXPECT_FALSE(s["dialogs"]["WinPopup"]);
  EXPECT_NE(std::find(s["audio"]["played"].begin(), s["audio"]["played"].end(), "Audios/Effect/tada"),
            s["audio"]["played"].end());
  Wait(3.0f / 60);
  EXPECT_TRUE(PopupShown());
  // Calls the win check directly, in place of another pour, while the popup is already open.
  Play()->CheckGameWin();
  EXPECT_EQ(Data().WinCount, wins + 1) << "a second completed pour after the win starts nothing";
}

TEST_F(VictoryTest, GiftAtTheTenthWinThenClaimAndNextAdvanceTwoLevels) {
  // Nine wins stored, so the pour below makes the tenth, the one that swaps the progress slider
  // for the claim button.
  Data().WinCount = 9;
  const int level = Data().CurrentLevel;
  WinOnePour();
  Wait(2.5f);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Data().WinCount, 10);
  EXPECT_TRUE(Do("tree WinPopup/ButtonClaim")["nodes"][0]["active"]);
  EXPECT_FALSE(Do("tree WinPopup/SliderPercent")["nodes"][0]["active"]);
  const int coins = Data().Coin;
  Do("tap ButtonClaim");
  ASSERT_EQ(State()["ads"]["showing"], "rewarded");
  // The reward is paid only once the rewarded ad has run to its end, so the coins are compared
  // after this.
  Do("ads finish");
  Wait(0.2f);
  EXPECT_EQ(Data().Coin, coins + 500);
  EXPECT_EQ(Data().WinCount, 0);
  EXPECT_FALSE(Do("tree WinPopup/ButtonClaim")["nodes"][0]["active"]);
  Do("tap ButtonNext");
  EXPECT_EQ(Data().CurrentLevel, level + 2);
  EXPECT_FALSE(PopupShown());
  // The label counts from one while CurrentLevel counts from zero: from index 0 the two steps lead
  // to index 2, shown as "3".
  EXPECT_EQ(Play()->UiPlay->TextLevel->text(), std::to_string(level + 3));
}

TEST_F(VictoryTest, TheTutorialHintShowsOnTheSecondLevelOnlyAndGoesAtTheWin) {
  for (int level : {0, 1, 2}) {
    Data().CurrentLevel = level;
    Play()->StartGame();
    EXPECT_EQ(Play()->UiPlay->TextTut->gameObject()->activeSelf(), level == 1) << level;
  }
  Data().CurrentLevel = 1;
  WinOnePour();
  EXPECT_FALSE(Play()->UiPlay->TextTut->gameObject()->activeSelf());
}

TEST_F(VictoryTest, ThirdWinShowsThirtyPercent) {
  // Two stored wins plus this one make three, at ten percent each: the label counts up from 20% to
  // 30%.
  Data().WinCount = 2;
  WinOnePour();
  Wait(1.85f);
  EXPECT_EQ(Do("tree TextPercent")["nodes"][0]["text"], "20%") << "the label opens where its count-up starts";
  Wait(1);
  EXPECT_EQ(Do("tree TextPercent")["nodes"][0]["text"], "30%");
  EXPECT_FALSE(Do("tree WinPopup/ButtonClaim")["nodes"][0]["active"]);
}

TEST_F(VictoryTest, ReviewRequestAfterTheLevelShownAsSix) {
  // Index 4 is shown as level 5 and index 5 as level 6, so the request count must still be 0 after
  // the first round and 1 after the second.
  for (int level : {4, 5}) {
    Data().CurrentLevel = level;
    WinOnePour();
    Wait(4);
    EXPECT_TRUE(PopupShown()) << level;
    EXPECT_EQ(State()["review"]["requested"], level == 5 ? 1 : 0) << level;
    Do("tap ButtonNext");
    if (State()["ads"]["showing"] == "interstitial") Do("ads close");
    Step(2);
  }
}

TEST_F(VictoryTest, StartAndWinEventsOnlyOnTheirLevels) {
  for (int level : {0, 9, 10, 14, 15}) {
    // The names are dropped on purpose: this read keeps events from before this round out of the
    // counts below.
    EventNames();
    Data().CurrentLevel = level;
    Play()->StartGame();
    // Of the levels tried only 14 is silent: 0 and 9 are below ten, 10 and 15 divide by five.
    // Event names use the shown number, so index 10 logs start_game_11.
    const bool logged = level < 10 || level % 5 == 0;
    auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "start_game_" + std::to_string(level + 1)), logged ? 1 : 0);
    WinOnePour();
    Wait(0.1f);
    names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "win_game_" + std::to_string(level + 1)), logged ? 1 : 0);
  }
}

// Replay and next ask for an interstitial from index 2 on; a return to the game from index 8 on.
TEST_F(VictoryTest, InterstitialsOnReplayNextAndReturn) {
  // Presses something and tells whether an interstitial came up, closing it so that the next call
  // starts from the game again.
  auto asks = [&](const std::string& press) {
    Wait(50);  // past the pacing of the previous interstitial
    Do(press);
    const bool shown = State()["ads"]["showing"] == "interstitial";
    if (shown) Do("ads close");
    Wait(0.5f);
    return shown;
  };
  for (int level : {1, 2}) {
    Data().CurrentLevel = level;
    EXPECT_EQ(asks("tap ButtonReplay"), level >= 2) << level;
  }
  Data().CurrentLevel = 2;
  WinOnePour();
  // Lets the popup open, 1.8 s after the pour, so that its next button is there to tap.
  Wait(2.2f);
  EXPECT_TRUE(asks("tap ButtonNext"));
  for (int level : {7, 8}) {
    Data().CurrentLevel = level;
    Wait(50);
    Do("pause");
    Do("resume");
    Wait(0.2f);
    const bool shown = State()["ads"]["showing"] == "interstitial";
    EXPECT_EQ(shown, level >= 8) << level;
    if (shown) Do("ads close");
  }
}

}  // namespace
}  // namespace e2e
