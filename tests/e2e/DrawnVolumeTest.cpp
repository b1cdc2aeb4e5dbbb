// The liquid drawn on the board, frame by frame, against the board model: whatever pours run
// (received and then given, one into a bottle still rising, several at once), the board draws all
// its units but what is in the air, and no more than a stream's worth is ever in the air.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/core/LiquidGeometry.h"
#include "game/driver/LiquidJson.h"
#include "solver/Solver.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/PolygonJson.h"

namespace e2e {
namespace {

constexpr Slots E{-1, -1, -1, -1};
// How far the drawing may stray from the model, and how much one stream may hold: a stream's
// steady worth, or a full glass's spill over its lip at the second tilt (0.41 units of the
// classic tube) on its way down.
constexpr float kDrawnTolerance = 0.08f, kMostInOneStream = 0.5f;

// The units a bottle is drawn holding: its bands' areas over one unit's.
float DrawnUnits(const Bottle& bottle) {
  const Json json = LiquidJson(bottle);
  if (json.is_null()) return 0;
  float area = 0;
  for (const Json& band : json["bands"]) {
    area += liquid::Area(PolygonOf(band["poly"]));
  }
  return area / json["unitArea"].get<float>();
}

bool DrawsStream(const Bottle& bottle) {
  const Json json = LiquidJson(bottle);
  return !json.is_null() && !json["stream"].is_null();
}

class DrawnVolumeTest : public GameTest {
 protected:
  // Lays the board out and lets it settle.
  void LayOut(const std::vector<Slots>& bottles) {
    Board(bottles, 12);
    _count = static_cast<int>(bottles.size());
    _units = 0;
    for (const Slots& bottle : bottles)
      for (int id : bottle) _units += id >= 0 ? 1.0f : 0.0f;
    Wait(0.2f);
  }
  // The two taps of a pour, straight to the controller: a bottle flying past covers the others.
  void Pour(int from, int to) {
    Play()->OnClickBottle(B(from));
    Play()->OnClickBottle(B(to));
    ASSERT_TRUE(B(from)->IsMove) << _name << ": no pour " << from << "→" << to;
  }
  // Runs `frames` frames (or until every pour has ended when `frames` is 0), checking each.
  void Frames(int frames = 0) {
    for (int k = 0; frames == 0 ? Play()->HasRunningPours() : k < frames; ++k) {
      ASSERT_LT(_frame, 4000) << _name << ": the pours never end";
      Step();
      CheckFrame();
      if (HasFailure()) return;
    }
  }
  void Begin(const char* name) {
    _name = name;
    _frame = 0;
  }
  void CheckFrame();

  std::string _name;
  int _count = 0, _frame = 0;
  // The units laid out: a pour moves them, never makes or loses one.
  float _units = 0;
};

void DrawnVolumeTest::CheckFrame() {
  const board::Board& model = Play()->Board();
  const std::string where = _name + " frame " + std::to_string(_frame++);
  float drawn = 0;
  for (int i = 0; i < _count; ++i) {
    const Bottle& bottle = *B(i);
    const float seen = DrawnUnits(bottle);
    drawn += seen;
    EXPECT_NEAR(seen, model.DrawnVolume(i), kDrawnTolerance)
        << where << ": bottle " << i << " draws other than it holds";
    // Every band that holds liquid is shown: a band with no fill would hide it.
    for (int slot = 0; slot < Bottle::SLOTS; ++slot) {
      if (!bottle.Liquid().Holds(slot)) continue;
      const engine::ui::Image* band = bottle.ImageWaters[static_cast<std::size_t>(slot)];
      EXPECT_TRUE(band->gameObject()->activeSelf() && band->fillAmount() > 0)
          << where << ": bottle " << i << " band " << slot << " holds liquid it does not show";
    }
  }
  for (const board::Flow& flow : model.flows().All()) {
    EXPECT_LE(flow.InAir(), kMostInOneStream) << where << ": pour " << flow.from << "→" << flow.to;
    if (flow.InAir() > kDrawnTolerance)
      EXPECT_TRUE(DrawsStream(*B(flow.from))) << where << ": liquid in the air with no stream from " << flow.from;
  }
  EXPECT_NEAR(drawn, _units - model.flows().InAir(), kDrawnTolerance) << where;
}

TEST_F(DrawnVolumeTest, TheBoardDrawsItsUnitsLessWhatIsInTheAirOnEveryFrame) {
  StartToBoard();

  // Bottle 1 receives two units, then pours its top run of three on.
  Begin("received then poured");
  LayOut({{3, 3, -1, -1}, {2, 3, -1, -1}, E, {4, -1, -1, -1}});
  Pour(0, 1);
  Frames();
  Pour(1, 2);
  Frames();
  EXPECT_EQ(B(2)->WaterIds(), (Slots{3, 3, 3, -1}));

  // A second pour into a bottle whose first is still rising, 5 frames and 25 frames behind.
  for (int gap : {5, 25}) {
    const std::string name = "second pour " + std::to_string(gap) + " frames behind";
    Begin(name.c_str());
    LayOut({{1, 5, -1, -1}, {2, 5, -1, -1}, {5, -1, -1, -1}, {6, -1, -1, -1}});
    Pour(0, 2);
    Frames(gap);
    Pour(1, 2);
    Frames();
    EXPECT_EQ(B(2)->WaterIds(), (Slots{5, 5, 5, -1})) << name;
    if (HasFailure()) return;
  }

  // Three pours at once into one bottle, which they complete.
  Begin("three at once");
  LayOut({{1, 5, -1, -1}, {2, 5, -1, -1}, {3, 5, -1, -1}, {5, -1, -1, -1}, {6, -1, -1, -1}});
  for (int source = 0; source < 3; ++source) Pour(source, 3);
  Frames();
  EXPECT_EQ(B(3)->WaterIds(), (Slots{5, 5, 5, 5}));

  // A bottle still receiving the second of two pours lifted and poured on as soon as the first
  // pour's end frees it: its flows in and out are drawn together.
  Begin("receiving while pouring");
  LayOut({{1, 5, -1, -1}, {2, 5, -1, -1}, {5, -1, -1, -1}, E});
  Pour(0, 2);
  Frames(20);
  Pour(1, 2);
  while (B(2)->IsPour && _frame < 400) Frames(1);
  ASSERT_FALSE(HasFailure());
  ASSERT_NE(Play()->Board().flows().All().size(), 0u) << "the second pour into bottle 2 has already ended";
  Pour(2, 3);
  Frames();
  EXPECT_EQ(B(3)->WaterIds(), (Slots{5, 5, 5, -1}));
}

// Level 10 by its shortest solution, each pour tapped as soon as its bottles are free, so pours
// overlap and bottles that have received pour on.
TEST_F(DrawnVolumeTest, LevelTenByItsShortestSolutionDrawsItsUnitsOnEveryFrame) {
  StartToBoard();
  Data().CurrentLevel = 9;
  Play()->StartGame();
  Begin("level 10");
  _count = static_cast<int>(Play()->Board().ShownSlots().size());
  _units = 0;
  for (const Slots& bottle : Play()->Board().ShownSlots())
    for (int id : bottle) _units += id >= 0 ? 1.0f : 0.0f;
  const solver::SolveResult plan = solver::Solver().Solve(Play()->Board().ShownSlots());
  ASSERT_EQ(plan.verdict, solver::Verdict::Solved);
  int overlapping = 0;
  for (const solver::Pour& pour : plan.pours) {
    while (B(pour.from)->IsMove || B(pour.from)->IsPour || B(pour.to)->IsMove) {
      Frames(1);
      ASSERT_FALSE(HasFailure());
    }
    overlapping += Play()->HasRunningPours() ? 1 : 0;
    ASSERT_EQ(Play()->Board().UnitsCanPour(pour.from, pour.to), pour.units);
    Pour(pour.from, pour.to);
  }
  Frames();
  EXPECT_TRUE(Play()->IsGameOver()) << "the solution wins";
  EXPECT_GT(overlapping, 0) << "no pour started while another ran";
}

}  // namespace
}  // namespace e2e
