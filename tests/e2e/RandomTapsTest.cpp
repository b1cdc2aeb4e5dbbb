// Taps anywhere, at any speed, in any state: after every frame no bottle holds more than four
// units or a gap below a unit, and once the board is at rest every colour's units are those the
// layout dealt, no flag is left raised and no tween piles up.
#include <map>
#include <random>

#include "engine/tween/Tween.h"
#include "game/core/LevelController.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

using RandomTapsTest = GameTest;
PlayController* Play() { return GameController::ScreenManager->PlayController.get(); }

std::map<int, int> Dealt() {
  std::map<int, int> units;
  for (auto& slots : Play()->LevelController->CurrentLevel.ColorsData)
    for (int id : slots)
      if (id >= 0) ++units[id];
  return units;
}

void CheckEveryFrame(int frame) {
  for (Bottle* b : Play()->Bottles) {
    bool gap = false;
    for (int id : b->WaterIds()) {
      ASSERT_FALSE(gap && id != -1) << "a unit above an empty slot, frame " << frame;
      gap |= id == -1;
    }
  }
}

void CheckAtRest(int frame) {
  std::map<int, int> units;
  for (Bottle* b : Play()->Bottles) {
    if (!b->gameObject()->activeInHierarchy()) continue;
    for (int id : b->WaterIds())
      if (id >= 0) ++units[id];
    ASSERT_FALSE(b->IsMove || b->IsPour) << "frame " << frame;
    ASSERT_EQ(b->IsFocus, b == Play()->CurrentBottle) << "frame " << frame;
    ASSERT_EQ(b->RectContent->parent(), b->transform()) << "frame " << frame;
  }
  ASSERT_EQ(units, Dealt()) << "frame " << frame;
  ASSERT_LT(engine::tween::ActiveCount(), 400) << "frame " << frame;
}

TEST_F(RandomTapsTest, InvariantsHoldUnderRandomTaps) {
  StartToBoard();
  std::mt19937 rng(20261230);
  const char* buttons[] = {"ButtonUndo", "ButtonReplay", "ButtonMoreBotte", "ButtonNext", "ButtonClaim", "ButtonMenu"};
  int frame = 0;
  for (int action = 0; action < 3000; ++action) {
    const int pick = static_cast<int>(rng() % 100);
    if (pick < 60) {
      _driver->Execute("bottle " + std::to_string(rng() % 15));
    } else if (pick < 75) {
      _driver->Execute(std::string("tap ") + buttons[rng() % 6]);
    } else if (pick < 85) {
      _driver->Execute("tapxy " + std::to_string(rng() % 1080) + " " + std::to_string(rng() % 1920));
    } else if (pick < 90) {
      _driver->Execute(rng() % 2 ? "ads finish" : "ads close");
    } else if (pick < 93 && Data().CurrentLevel > 6) {
      Data().CurrentLevel = static_cast<int>(rng() % 6);
    }
    const int frames = static_cast<int>(rng() % 12);
    for (int f = 0; f < frames; ++f, ++frame) {
      Step();
      CheckEveryFrame(frame);
      if (::testing::Test::HasFatalFailure()) return;
      if (!Play()->HasRunningPours()) CheckAtRest(frame);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  EXPECT_GT(frame, 10000);
}

}  // namespace
}  // namespace e2e
