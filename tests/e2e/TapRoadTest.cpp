// The road of a tap: lifting, putting down, switching, pouring (also into a bottle still receiving),
// undo, the extra bottle, and the pour's timeline as the player sees it.
#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIPlay.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogOption.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

constexpr Slots E{-1, -1, -1, -1};

class TapRoadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartToBoard();
    State();  // forget the one-shots of the start-up
  }
  Json Played() { return State()["audio"]["played"]; }
  // Frames until no pour animates; the seconds that took.
  double Settle() {
    double start = Do("step 0")["time"];
    for (int i = 0; i < 600 && Play()->HasRunningPours(); ++i) Step();
    return Do("step 0")["time"].get<double>() - start;
  }
};

TEST_F(TapRoadTest, LiftPutDownSwitchAndPour) {
  Board({{1, 1, -1, -1}, {1, 2, -1, -1}, {2, -1, -1, -1}}, 2);
  Do("bottle 0");
  EXPECT_EQ(State()["current"], 0);
  Wait(0.2f);
  EXPECT_NEAR(B(0)->RectContent->localPosition().y, Bottle::LIFT, 0.01);
  Do("bottle 0");
  Json s = State();
  EXPECT_EQ(s["current"], -1);
  EXPECT_EQ(s["audio"]["played"], Json::array({"Audios/Effect/incorrect"}));

  Do("bottle 0");
  Do("bottle 1");
  s = State();
  EXPECT_EQ(s["current"], 1) << "a refused pour makes the tapped bottle the lifted one";
  EXPECT_FALSE(s["bottles"][0]["focus"]);
  EXPECT_EQ(s["actions"], 0);

  Do("bottle 2");
  s = State();
  EXPECT_EQ(s["actions"], 1);
  EXPECT_EQ(s["current"], -1);
  EXPECT_TRUE(s["bottles"][1]["move"]);
  EXPECT_EQ(s["bottles"][2]["ids"], Json::array({2, 2, -1, -1}));
  EXPECT_EQ(s["audio"]["played"], Json::array({"Audios/Effect/correct"}));
  Settle();
  s = State();
  EXPECT_EQ(s["audio"]["played"], Json::array()) << "the pour sounds as a loop, not a one-shot";
  EXPECT_FALSE(s["audio"]["pour"]["playing"]) << "the loop ended with the stream";
  EXPECT_EQ(s["bottles"][1]["ids"], Json::array({1, -1, -1, -1}));
  EXPECT_FALSE(s["bottles"][1]["move"]);
  EXPECT_FALSE(s["bottles"][2]["pour"]);
}

TEST_F(TapRoadTest, PourIntoABottleStillReceiving) {
  Board({{1, 1, -1, -1}, {3, 1, -1, -1}, E}, 1);
  Do("bottle 0");
  Do("bottle 2");
  Wait(0.3f);
  ASSERT_TRUE(State()["bottles"][2]["pour"]);
  Do("bottle 1");
  Do("bottle 2");
  EXPECT_EQ(State()["bottles"][2]["ids"], Json::array({1, 1, 1, -1}));
  EXPECT_EQ(State()["actions"], 2);
  Settle();
  Json s = State();
  EXPECT_EQ(s["bottles"][0]["ids"], Json::array({-1, -1, -1, -1}));
  EXPECT_EQ(s["bottles"][1]["ids"], Json::array({3, -1, -1, -1}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(B(2)->ImageWaters[static_cast<std::size_t>(i)]->fillAmount(), 1.0f);
}

TEST_F(TapRoadTest, UndoOfAThreeUnitPourGivesBackOneUnit) {
  Board({{0, 3, 3, 3}, E}, 1);
  Do("bottle 0");
  Do("bottle 1");
  Do("tap ButtonUndo");
  EXPECT_EQ(State()["actions"], 1) << "undo waits for the board to come to rest";
  EXPECT_EQ(Data().NumUndo, 5);
  Settle();
  Do("tap ButtonUndo");
  Json s = State();
  EXPECT_EQ(s["bottles"][0]["ids"], Json::array({0, 3, -1, -1}));
  EXPECT_EQ(s["bottles"][1]["ids"], Json::array({3, 3, -1, -1}));
  EXPECT_EQ(s["actions"], 0);
  EXPECT_EQ(Data().NumUndo, 4);
  EXPECT_EQ(Do("tree TextUndo")["nodes"][0]["text"], "4");
  Do("tap ButtonUndo");
  EXPECT_EQ(Data().NumUndo, 4) << "an empty history undoes nothing";
}

// The extra bottle opens the first hidden slot: a new row for 5 and 10 bottles, the same row for 7.
TEST_F(TapRoadTest, ExtraBottleOnFiveSevenAndTenBottleBoards) {
  for (int count : {5, 7, 10}) {
    Board(std::vector<Slots>(static_cast<std::size_t>(count), Slots{4, -1, -1, -1}), 1);
    UIPlay* ui = Play()->UiPlay;
    ui->Reset();
    Wait(2);
    ASSERT_TRUE(State()["ads"]["rewardReady"]);
    Do("tap ButtonMoreBotte");
    ASSERT_EQ(State()["ads"]["showing"], "rewarded");
    Do("ads finish");
    Wait(0.5f);
    Json s = State();
    EXPECT_TRUE(s["bottles"][count]["shown"]) << count;
    EXPECT_EQ(s["bottles"][count]["ids"], Json::array({-1, -1, -1, -1}));
    if (count + 1 < 15) EXPECT_FALSE(s["bottles"][count + 1]["shown"]) << count;
    EXPECT_FALSE(Do("tree ButtonMoreBotte")["nodes"].empty());
    Do("tap ButtonMoreBotte");
    EXPECT_EQ(State()["ads"]["showing"], "none") << "once a level";
  }
}

// 0.85 + 0.5 × n seconds from the tap to the source back in its row, and the stream at its
// longest reaching from the lip down to the target's liquid.
TEST_F(TapRoadTest, PourTimingsAndStreamLengths) {
  struct Case {
    Slots source, target;
    double seconds;
  };
  const Case cases[] = {
      {{0, 6, -1, -1}, {6, -1, -1, -1}, 1.35},
      {{0, 1, 5, 5}, {5, -1, -1, -1}, 1.85},
      {{2, 2, 2, -1}, E, 2.35},
  };
  for (const Case& c : cases) {
    Board({c.source, c.target}, 2);
    Do("bottle 0");
    Do("bottle 1");
    const std::string name = std::to_string(c.seconds);
    float longest = 0, reach = 0;
    double start = Do("step 0")["time"];
    while (Play()->HasRunningPours()) {
      Step();
      const LiquidShape& source = B(0)->Liquid();
      if (!source.streaming || source.streamTop - source.streamBottom <= longest) continue;
      longest = source.streamTop - source.streamBottom;
      const LiquidShape& target = B(1)->Liquid();
      float surface = target.levels[0];
      for (int i = 0; i < Bottle::SLOTS; ++i)
        if (target.Holds(i)) surface = target.levels[static_cast<std::size_t>(i + 1)];
      reach = std::fabs(source.streamTop - source.lip.y) + std::fabs(source.streamBottom - surface);
    }
    EXPECT_NEAR(Do("step 0")["time"].get<double>() - start, c.seconds, 1.5 / 60) << name;
    EXPECT_GT(longest, 0) << name;
    EXPECT_LT(reach, 0.01f * longest) << name << ": the longest stream does not run from the lip to the liquid";
  }
}

// The options dialog opens from clear and 70 % to its authored look in 0.2 s, on real time.
TEST_F(TapRoadTest, DialogOpening) {
  for (float timeScale : {1.0f, 0.0f}) {
    engine::Time::SetTimeScale(timeScale);
    Do("tap ButtonMenu");
    Json dialog = Do("tree DialogOption/BackgroundBlur")["nodes"][0];
    ASSERT_TRUE(State()["dialogs"]["DialogOption"]);
    EXPECT_EQ(dialog["color"][3], 0.0);
    Popup* popup = GameController::DialogManager->DialogOption();
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 0.7f);
    Wait(0.2f + 2.0f / 60);
    EXPECT_FLOAT_EQ(popup->Group->localScale().x, 1.0f);
    EXPECT_GT(Do("tree DialogOption/BackgroundBlur")["nodes"][0]["color"][3].get<double>(), 0.0);
    popup->Hide();
  }
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A new layout mid-pour (replay) restarts the level at once and nothing of the old pour acts on
// it; the extra bottle mid-pour moves no unit.
TEST_F(TapRoadTest, ReplayAndExtraBottleDuringAPour) {
  Data().CurrentLevel = 3;
  Play()->StartGame();
  // The slots' contents and flags; the liquid as drawn follows the layout of the frame drawn last.
  auto slots = [this] {
    Json bottles = State()["bottles"];
    for (Json& b : bottles) b.erase("liquid");
    return bottles;
  };
  const Json start = slots();
  Board({{1, 1, 2, 2}, {2, -1, -1, -1}, {-1, -1, -1, -1}}, 2);
  Do("bottle 0");
  Do("bottle 1");
  Wait(0.6f);
  ASSERT_TRUE(Play()->HasRunningPours());
  Do("tap ButtonReplay");
  EXPECT_FALSE(Play()->HasRunningPours());
  EXPECT_EQ(slots(), start);
  Wait(3);
  EXPECT_EQ(slots(), start) << "the abandoned pour's late steps do nothing";
  if (State()["ads"]["showing"] == "interstitial") Do("ads close");
  Step(2);

  Board({{1, 1, 2, 2}, {2, -1, -1, -1}}, 2);
  Do("bottle 0");
  Do("bottle 1");
  Wait(0.5f);
  Play()->AddMoreBottle();
  Settle();
  Json s = State();
  EXPECT_EQ(s["bottles"][0]["ids"], Json::array({1, 1, -1, -1}));
  EXPECT_EQ(s["bottles"][1]["ids"], Json::array({2, 2, 2, -1}));
  EXPECT_EQ(s["bottles"][2]["ids"], Json::array({-1, -1, -1, -1}));
  EXPECT_TRUE(s["bottles"][2]["shown"]);
}

}  // namespace
}  // namespace e2e
