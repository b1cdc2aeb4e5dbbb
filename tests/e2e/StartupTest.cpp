// From the first scene to the board, as a player starts the game.
#include "game/dialogs/DialogManager.h"
#include "game/services/AudioController.h"
#include "game/ui/PrefabController.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

using StartupTest = GameTest;

TEST_F(StartupTest, LoadingCoverThenTheBoardThenTheCoverGoes) {
  Step();
  EXPECT_TRUE(GameController::DialogManager && GameController::ScreenManager && GameController::AudioController &&
              GameController::PrefabController)
      << "every service of the controller's tree is found once the first scene is built";
  EXPECT_EQ(State()["scene"], "Load");
  EXPECT_TRUE(State()["dialogs"]["DialogLoad"]);

  // One switch, to the play stage, about half a second and a frame after the first scene starts.
  double boardAt = -1;
  // "step 0" runs no frame and only returns the clock, so the time is that of the first frame with
  // a board. The 120-frame cap ends the search after two seconds, and boardAt left at -1 then
  // fails the assertion below.
  for (int frame = 0; frame < 120 && boardAt < 0; ++frame) {
    Step();
    if (State()["scene"] == "Play" && !State()["bottles"].is_null()) boardAt = Do("step 0")["time"];
  }
  ASSERT_GT(boardAt, 0.5);
  EXPECT_LT(boardAt, 0.6);
  EXPECT_EQ(GameController::ScreenManager->PreviouScene, ScreenManager::GAME_SCENE::LOAD);
  EXPECT_EQ(GameController::ScreenManager->GameScene, ScreenManager::GAME_SCENE::PLAY);
  EXPECT_FALSE(ScreenManager::IsLoadScreen);
  EXPECT_TRUE(State()["bottles"][0]["shown"]);
  EXPECT_TRUE(State()["dialogs"]["DialogLoad"]);

  // The two waits close in on the half second from both sides: still covered at 0.45 s, gone by
  // 0.55 s.
  Wait(0.45f);
  EXPECT_TRUE(State()["dialogs"]["DialogLoad"]) << "the cover stays 0.5 s after the board";
  Wait(0.1f);
  EXPECT_FALSE(State()["dialogs"]["DialogLoad"]);
  EXPECT_EQ(State()["level"]["NumBottle"], 2);
}

TEST_F(StartupTest, TheCoverShowsTheChosenTheme) {
  Step();
  Data().DefaultTheme = 3;
  // Pausing writes the record, so the game started next reads theme 3 from it; two frames in, the
  // loading scene is still up.
  Do("pause");
  Start();
  Step(2);
  Json cover = Do("tree DialogLoad/ImageBackground")["nodes"][0];
  EXPECT_EQ(cover["sprite"], "Theme/bg3");
}

TEST_F(StartupTest, TheRecordIsSavedOnPauseResumeAndQuit) {
  StartToBoard();
  // Three different balances tell the saves apart: 123 must come from the pause, 124 from the
  // resume, and 125 is read back by a new start after the quit.
  Data().Coin = 123;
  Do("pause");
  EXPECT_NE(Do("store")["text"].get<std::string>().find("123"), std::string::npos);
  Data().Coin = 124;
  Do("resume");
  EXPECT_NE(Do("store")["text"].get<std::string>().find("124"), std::string::npos);
  Data().Coin = 125;
  Do("quit");
  Start();
  Step();
  EXPECT_EQ(Data().Coin, 125);
}

}  // namespace
}  // namespace e2e
