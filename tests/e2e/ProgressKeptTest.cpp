// What a kill leaves: the game saves at the end of every frame that changed its record, so a
// level won or taken, coins from an ad (the player away during it or not) and a draw cut short
// by a pause or a quit are all in the store when the game is killed and launched again.
#include "engine/core/Engine.h"
#include "game/app/GameController.h"
#include "game/state/DataGameXml.h"
#include "tests/e2e/MenuFixture.h"

namespace e2e {
namespace {

class ProgressKeptTest : public MenuTest {
 protected:
  static std::string Stored() {
    return engine::SettingsStore::Instance().GetString(Preference::RECORD_KEY).value_or("");
  }
  // The process ends with no quit or pause handler run; the next launch reads the store.
  void KillAndLaunch() {
    Start();
    StartToBoard();
  }
  void SeeCoinAd() {
    OpenShop();
    Do("ads fill on");
    Wait(2);
    Do("tap DialogShop/ButtonAds");
    ASSERT_EQ(State()["ads"]["showing"], "rewarded");
  }
};

TEST_F(ProgressKeptTest, AKillRightAfterAWinOrTheNextLevelKeepsItWithAndWithoutAds) {
  struct Case {
    bool noAds, next;
  } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.noAds ? "no ads" : "ads") + (c.next ? ", next level taken" : ", popup up"));
    Data().NoAds = c.noAds;
    Data().CurrentLevel = 4;
    const int wins = Data().WinCount;
    Step();
    WinOnePour();
    Step();
    if (c.next) {
      Wait(2.5f);
      ASSERT_TRUE(State()["dialogs"]["WinPopup"]);
      Do("tap WinPopup/ButtonNext");
      Step();
    }
    KillAndLaunch();
    EXPECT_EQ(Data().CurrentLevel, c.next ? 5 : 4);
    EXPECT_EQ(Data().WinCount, std::min(wins + 1, 10));
    EXPECT_EQ(Data().NoAds, c.noAds);
  }
}

TEST_F(ProgressKeptTest, CoinsFromAnAdAreKeptWhenThePlayerLeavesDuringOrAfterItAndTheGameIsKilled) {
  enum class Leave { Never, DuringTheAd, AfterTheAd };
  for (Leave leave : {Leave::Never, Leave::DuringTheAd, Leave::AfterTheAd}) {
    SCOPED_TRACE(static_cast<int>(leave));
    // Each round comes after the last ad's cool-down, which outlives a restart.
    engine::SettingsStore::Instance().DeleteKey(GameController::AD_COOLDOWN_KEY);
    KillAndLaunch();
    const int coins = Data().Coin;
    SeeCoinAd();
    if (leave == Leave::DuringTheAd) {
      Do("pause");  // the ad still holds its own pause: the player's leaving saves all the same
      EXPECT_EQ(Stored(), DataGameXml::Write(Data()));
      Do("resume");
      EXPECT_TRUE(State()["engine"]["paused"]) << "the ad's pause holds until the ad ends";
    }
    Do("ads finish");
    Step(2);
    EXPECT_FALSE(State()["engine"]["paused"]);
    if (leave == Leave::AfterTheAd) Do("pause");
    KillAndLaunch();
    EXPECT_EQ(Data().Coin, coins + DialogShop::REWARD_COINS);
  }
}

TEST_F(ProgressKeptTest, ADrawCutShortKeepsThePrizeOrThePriceNeverNeither) {
  enum class Cut { Kill, Pause, Quit };
  for (Cut cut : {Cut::Kill, Cut::Pause, Cut::Quit}) {
    SCOPED_TRACE(static_cast<int>(cut));
    KillAndLaunch();
    Data().Coin = 700;
    OnlyUnlocked(Data().TubeStatus, {0});
    Data().DefaultTube = 0;
    OpenShop();
    Do("tap DialogShop/ButtonRandom");
    Step(20);
    ASSERT_TRUE(Shop()->isSpin());
    if (cut == Cut::Pause) Do("pause");
    if (cut == Cut::Quit) engine::Engine::Quit();
    KillAndLaunch();
    const bool prized = Data().NumUnlockTube() == 2;
    EXPECT_EQ(prized, cut != Cut::Kill) << "a pause or a quit settles the draw before it saves";
    EXPECT_EQ(Data().Coin, prized ? 200 : 700);
    if (prized) EXPECT_TRUE(Data().TubeStatus[static_cast<std::size_t>(Data().DefaultTube)]);
  }
}

TEST_F(ProgressKeptTest, SettingsAndUndosAreSavedAsTheyChangeAndAFrameWithoutChangeWritesNothing) {
  Data().IsSound = false;
  Data().NumUndo = 0;
  Step();
  const std::string saved = Stored();
  EXPECT_EQ(saved, DataGameXml::Write(Data()));
  Step(30);
  EXPECT_EQ(Stored(), saved);
  KillAndLaunch();
  EXPECT_FALSE(Data().IsSound);
  EXPECT_EQ(Data().NumUndo, 0);
}

}  // namespace
}  // namespace e2e
