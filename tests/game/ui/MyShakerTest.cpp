// The shaker: jolts that fade, the pull that brings the object back to its rest position, and
// shakes that add up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/SceneBuilder.h"
#include "game/ui/MyShaker.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Vector3;
using engine::ui::SceneNode;

float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

class ShakerTest : public uitest::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    SceneNode canvas(MakeCanvas()->gameObject());
    SceneNode card = canvas.Child("Card").Pos(100, 50);
    shaker = card.Add<MyShaker>();
    Frame();
    // Read after a frame has run, so later distances are measured from where the object sits with
    // the shaker already active.
    rest = shaker->transform()->localPosition();
  }
  Vector3 Position() const { return shaker->transform()->localPosition(); }

  MyShaker* shaker = nullptr;
  Vector3 rest;
};

TEST_F(ShakerTest, AShakeMovesTheObjectAndThePullBringsItBack) {
  shaker->Shake(MyShaker::Parameters{});
  float furthest = 0;
  // The largest distance over thirty frames is kept, because a single frame could catch the object
  // close to its rest position.
  for (int i = 0; i < 30; ++i) {
    Frame();
    furthest = std::max(furthest, Distance(Position(), rest));
  }
  EXPECT_GT(furthest, 0.1f);
  Frame(30);
  EXPECT_LT(Distance(Position(), rest), 0.05f) << "back within half a second of the last jolt";
}

TEST_F(ShakerTest, TheRestPositionIsWhereTheObjectStartedWhereverItIsMovedLater) {
  // No shake is started here: the pull alone must undo the move, and towards the old place, not
  // the new one.
  shaker->transform()->SetLocalPosition(rest + Vector3{200, -80, 0});
  Frame(90);
  EXPECT_LT(Distance(Position(), rest), 0.01f);
}

TEST_F(ShakerTest, TwoShakesStartedTogetherAddTheirJolts) {
  engine::Random::InitState(11);
  // Draws the expected jolts in advance: x then y for each shake, within plus or minus its
  // strength. Seeding with 11 again makes `Shake` draw the same numbers, so this breaks if it
  // draws in another order.
  const float dx1 = engine::Random::Range(-2.0f, 2.0f), dy1 = engine::Random::Range(-2.0f, 2.0f);
  const float dx2 = engine::Random::Range(-3.0f, 3.0f), dy2 = engine::Random::Range(-3.0f, 3.0f);
  engine::Random::InitState(11);
  shaker->Shake(2, 0.5f, 0.98f);
  shaker->Shake(3, 0.5f, 0.98f);
  // No frame runs after the two calls, so each jolt must already be applied inside `Shake`.
  EXPECT_NEAR(Position().x - rest.x, dx1 + dx2, 1e-4f);
  EXPECT_NEAR(Position().y - rest.y, dy1 + dy2, 1e-4f);
}

}  // namespace
