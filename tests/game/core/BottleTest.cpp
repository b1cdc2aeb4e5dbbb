/*
 * Drives real bottles, copied from the scene's template, through loading, pouring, abandoning and
 * resetting, with engine frames stepped by hand. A pour is started on the source with the target
 * and a unit count: the target's slots change at once, while the source's slots, the flags and the
 * win test follow along a timeline that advances only with frames. The fixture boots the engine,
 * registers the template and supplies a controller that counts win tests, and resets the engine
 * afterwards. The geometry tests read the liquid's shape in mid-pour to check levels, volumes and
 * tilt.
 */
#include "game/boot/Boot.h"
#include "game/core/Bottle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/LiquidGeometry.h"
#include "game/core/PlayController.h"
#include "game/core/WaterEffect.h"
#include "game/scenes/Templates.h"

namespace {

using Slots = std::array<int, 4>;
// -1 marks an empty slot, and units lie from index 0 upwards, so the top colour is the last entry
// that is not -1.
constexpr Slots E{-1, -1, -1, -1};

// Counts the win tests in place of running them, so a test can tell when a pour asks for one and
// how often.
class RecordingPlayController : public PlayController {
 public:
  void CheckGameWin() override { ++wins; }
  int wins = 0;
};

class BottleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boot({.seed = 1, .sound = false, .firstScene = ""});
    // Must come before the first MakeBottle, which instantiates the template by its name.
    templates::RegisterBottle();
    play = engine::GameObject::CreateWith<engine::ui::RectTransform>("PlayController")
               ->AddComponent<RecordingPlayController>();
    // Bodies in flight are moved under this transform, so pours with a body need it. The cast
    // holds because the object is created with a RectTransform.
    play->TempBottleTrans = static_cast<engine::ui::RectTransform*>(
        engine::GameObject::CreateWith<engine::ui::RectTransform>("TempBottleTrans")->transform());
  }
  void TearDown() override { engine::Engine::Reset(); }

  // A copy of the scene's bottle template, placed at `x` in its row.
  Bottle* MakeBottle(const Slots& slots, float x = 0) {
    engine::GameObject* copy = engine::Prefab::Instantiate(templates::BOTTLE, nullptr);
    // The local x matters to pours: the sign of the target's x decides from which side it is
    // poured into.
    copy->transform()->SetLocalPosition({x, 0, 0});
    auto* bottle = copy->GetComponent<Bottle>();
    bottle->PlayController = play;
    bottle->SetInfo(slots);
    return bottle;
  }
  static bool Shown(const Bottle* b, int slot) {
    return b->ImageWaters[static_cast<std::size_t>(slot)]->gameObject()->activeSelf();
  }
  static float Fill(const Bottle* b, int slot) { return b->ImageWaters[static_cast<std::size_t>(slot)]->fillAmount(); }
  static void Run(float seconds) {
    // Steps whole frames of 1/60 second, so Run(0.25f) is 15 frames. The small slack keeps
    // rounding in the summed time from adding one frame more.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) engine::Engine::Frame(1.0f / 60);
  }

  RecordingPlayController* play = nullptr;
};

TEST_F(BottleTest, SizeTopColourAndCompletion) {
  struct Case {
    Slots slots;
    int size, top;
    bool done;
  };
  // Colour 0 is a real colour, so four zeros are a complete bottle and not an empty one. {4, 4, 4,
  // 2} is full yet not done, because all four units must match.
  const Case cases[] = {
      {E, 0, -1, false},          {{4, -1, -1, -1}, 1, 4, false}, {{4, 4, 4, -1}, 3, 4, false},
      {{4, 4, 4, 4}, 4, 4, true}, {{0, 0, 0, 0}, 4, 0, true},     {{4, 4, 4, 2}, 4, 2, false},
  };
  Bottle* bottle = MakeBottle(E);
  for (const auto& c : cases) {
    bottle->SetInfo(c.slots);
    EXPECT_EQ(bottle->GetCurrentSize(), c.size);
    EXPECT_EQ(bottle->GetLastColor(), c.top);
    EXPECT_EQ(bottle->IsDone(), c.done);
  }
}

TEST_F(BottleTest, NewBottleHoldsFourColoursUntilLoaded) {
  auto* bottle = engine::GameObject::Create("b")->AddComponent<Bottle>();
  EXPECT_EQ(bottle->WaterIds(), (Slots{0, 1, 2, 3}));
}

TEST_F(BottleTest, SetInfoCopiesAndRedrawsEveryBandFull) {
  Slots slots{3, 11, -1, -1};
  Bottle* bottle = MakeBottle(slots);
  // Changes the caller's array after loading, to show that the bottle keeps its own copy.
  slots[0] = 5;
  EXPECT_EQ(bottle->WaterIds(), (Slots{3, 11, -1, -1}));
  EXPECT_TRUE(Shown(bottle, 0));
  EXPECT_TRUE(Shown(bottle, 1));
  EXPECT_FALSE(Shown(bottle, 2));
  EXPECT_EQ(bottle->ImageWaters[1]->color(), *engine::ui::ColorUtility::ParseHtmlString("#f7a036"));
  EXPECT_EQ(bottle->WaterEffect->transform()->localPosition().y, bottle->ImageWaters[1]->transform()->localPosition().y)
      << "the surface sits on the top band's liquid line";

  // Bands still filling are stopped and shown full.
  bottle->OnPoured(3, 2);
  // Two units of colour 3 went into slots 2 and 3. Arriving bands are shown but start unfilled, as
  // the pour's animation raises them.
  EXPECT_EQ(Fill(bottle, 2), 0.0f);
  engine::tween::FillAmount(bottle->ImageWaters[2], 1, 1.0f);
  engine::Engine::Frame(0.25f);
  bottle->SetInfo(bottle->WaterIds());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Fill(bottle, i), 1.0f);
  // A tween that had survived SetInfo would write a partial fill in this frame, so the band
  // staying at 1 shows it was stopped.
  engine::Engine::Frame(0.25f);
  EXPECT_EQ(Fill(bottle, 2), 1.0f);
}

TEST_F(BottleTest, ReceiveAndGiveUp) {
  Bottle* bottle = MakeBottle({6, -1, -1, -1});
  bottle->OnPoured(2, 2);
  EXPECT_EQ(bottle->WaterIds(), (Slots{6, 2, 2, -1}));
  EXPECT_TRUE(Shown(bottle, 2));
  EXPECT_EQ(Fill(bottle, 1), 0.0f);
  EXPECT_EQ(Fill(bottle, 0), 1.0f);
  EXPECT_EQ(bottle->ImageWaters[2]->color(), PlayController::GameColors[2]);
  // Takes the two top units off again. The unit below them keeps its slot and its full band.
  bottle->OnPourSuccess(2);
  EXPECT_EQ(bottle->WaterIds(), (Slots{6, -1, -1, -1}));
  EXPECT_FALSE(Shown(bottle, 1));
  EXPECT_EQ(Fill(bottle, 0), 1.0f);
}

// The data steps hang on the timeline: units arrive at once, leave the source when the stream
// ends, and the win test runs once the source is back; 0.85 + 0.5 × n seconds in all.
TEST_F(BottleTest, PourStepsRunInOrderAlongTheTimeline) {
  Bottle* source = MakeBottle({1, 3, 3, -1}, 200);
  Bottle* target = MakeBottle({3, 3, -1, -1}, -200);
  Bottle* other = MakeBottle({0, 3, -1, -1});
  source->IsFocus = true;
  // The target is asked how much it can take: the source's top run is two units of 3 and the
  // target has two free slots, so n = 2 and the whole pour lasts 0.85 + 0.5 × 2 = 1.85 seconds.
  source->PourTo(target, target->GetNumCanPour(source->WaterIds()));

  EXPECT_TRUE(source->IsMove);
  EXPECT_TRUE(target->IsPour);
  EXPECT_FALSE(source->IsFocus);
  // The target already counts as {3, 3, 3, 3}, although nothing has been drawn into it yet.
  EXPECT_TRUE(target->IsDone());
  EXPECT_EQ(source->RectContent->parent(), play->TempBottleTrans);
  EXPECT_EQ(source->WaterIds(), (Slots{1, 3, 3, -1}));
  // The source's slots still read {1, 3, 3, -1} here, so another bottle would be offered the same
  // two units. The target has no room left and takes none.
  EXPECT_EQ(other->GetNumCanPour(source->WaterIds()), 2);
  EXPECT_EQ(target->GetNumCanPour(other->WaterIds()), 0);

  Run(1.4f);
  EXPECT_EQ(source->WaterIds(), (Slots{1, 3, 3, -1})) << "the source holds its units while the stream runs";
  // The time is now 1.65 seconds: the stream has ended and the units have left the source, but the
  // source is not back yet, so the target stays marked and no win has been tested.
  Run(0.25f);
  EXPECT_EQ(source->WaterIds(), (Slots{1, -1, -1, -1}));
  EXPECT_TRUE(target->IsPour);
  EXPECT_EQ(play->wins, 0);

  // At 1.9 seconds the timeline of 1.85 is over. The flags are cleared, the body is under its own
  // bottle again and the win test has run once.
  Run(0.25f);
  EXPECT_FALSE(target->IsPour);
  EXPECT_FALSE(source->IsMove);
  EXPECT_EQ(source->RectContent->parent(), source->transform());
  EXPECT_EQ(play->wins, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Fill(target, i), 1.0f);
}

// Laying out again mid-pour abandons it: no late step gives up units or tests for a win.
TEST_F(BottleTest, AnAbandonedPourDoesNothingMore) {
  Bottle* source = MakeBottle({2, 2, -1, -1}, 200);
  Bottle* target = MakeBottle({2, 2, -1, -1}, -200);
  source->PourTo(target, 2);
  Run(0.6f);
  // Both bottles are stopped at 0.6 of 1.85 seconds, before new slots are loaded. A step left
  // alive would later take units from the new board or count a win, and the three seconds run
  // below would bring it out.
  for (Bottle* b : {source, target}) {
    b->KillAllTween();
    b->ResetBottle();
  }
  source->SetInfo({5, -1, -1, -1});
  target->SetInfo({5, 5, 5, -1});
  Run(3);
  EXPECT_EQ(source->WaterIds(), (Slots{5, -1, -1, -1}));
  EXPECT_EQ(target->WaterIds(), (Slots{5, 5, 5, -1}));
  EXPECT_EQ(play->wins, 0);
  EXPECT_FALSE(source->WaterLine->gameObject()->activeSelf());
}

// While the body tilts, every band stays level and holds its volume: its slab of the glass has
// one unit's area whatever the tilt; upright again, the bands lie flat on one another.
TEST_F(BottleTest, BandsStayLevelAndKeepTheirVolumeWhileTheBodyTilts) {
  Bottle* source = MakeBottle({1, 1, 4, -1}, 200);
  Bottle* target = MakeBottle({-1, -1, -1, -1}, -200);
  source->PourTo(target, 1);
  Run(0.3f);
  const float tilt = source->RectContent->worldRotationZ();
  // Guards the checks below: in an upright glass, level bands would prove nothing.
  ASSERT_GT(std::fabs(tilt), 40.0f);
  const LiquidShape& liquid = source->Liquid();
  for (int i = 0; i < 3; ++i) {
    const liquid::Polygon band = liquid.Band(i);
    EXPECT_NEAR(liquid::Area(band), liquid.unitArea, 0.01f * liquid.unitArea) << "band " << i;
    // levels[i + 1] is the top of band i, so the highest point of each slab has to lie on the
    // level where the next one starts.
    EXPECT_NEAR(liquid::Highest(band), liquid.levels[static_cast<std::size_t>(i + 1)], 1e-4f);
    // The rotation is read in world space: the image has to cancel the tilt of the body it belongs
    // to.
    EXPECT_NEAR(source->ImageWaters[static_cast<std::size_t>(i)]->transform()->worldRotationZ(), 0, 1e-3);
  }
  EXPECT_NEAR(source->WaterLine->transform()->worldRotationZ(), 0, 1e-3);
  // One unit takes 0.85 + 0.5 = 1.35 seconds, so by 2.8 the pour is long over. Two bands remain,
  // and slot 2 holds nothing.
  Run(2.5f);
  EXPECT_FLOAT_EQ(source->RectContent->worldRotationZ(), 0);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(liquid::Area(source->Liquid().Band(i)), source->Liquid().unitArea, 0.01f * source->Liquid().unitArea);
  EXPECT_FALSE(source->Liquid().Holds(2)) << "the poured unit has left";
}

TEST_F(BottleTest, BodilessPourFinishesAtOnce) {
  // A plain object has no body to move, so there is nothing to animate. The whole pour, 3 units
  // into 3 free slots, ends within the call; no frame is run before the checks.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<Bottle>();
  bare->PlayController = play;
  bare->SetInfo({1, 1, 1, -1});
  Bottle* target = MakeBottle({1, -1, -1, -1});
  bare->PourTo(target, target->GetNumCanPour(bare->WaterIds()));
  EXPECT_EQ(target->WaterIds(), (Slots{1, 1, 1, 1}));
  EXPECT_EQ(bare->WaterIds(), E);
  EXPECT_FALSE(bare->IsMove);
  EXPECT_FALSE(target->IsPour);
  EXPECT_EQ(play->wins, 1);
}

TEST_F(BottleTest, ResetPutsTheBodyBackAndClearsTheFlags) {
  Bottle* bottle = MakeBottle({2, -1, -1, -1});
  // Sets up a bottle caught in mid-flight: its body under the shared parent, shifted, tilted and
  // still being tweened.
  bottle->RectContent->SetParent(play->TempBottleTrans);
  bottle->RectContent->SetLocalPosition({40, 150, 0});
  bottle->RectContent->SetLocalEulerAngles({0, 0, -70});
  engine::tween::LocalMove(bottle->RectContent, {0, 500, 0}, 1.0f);
  bottle->IsMove = bottle->IsPour = bottle->IsFocus = true;

  bottle->ResetBottle();
  // The frame runs after the reset so that a tween still alive would move the body off zero and
  // fail the position check.
  engine::Engine::Frame(0.25f);
  EXPECT_EQ(bottle->RectContent->parent(), bottle->transform());
  EXPECT_EQ(bottle->RectContent->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(bottle->RectContent->localRotationZ(), 0.0f);
  EXPECT_FALSE(bottle->WaterLine->gameObject()->activeSelf());
  EXPECT_FALSE(bottle->WaterEffect->gameObject()->activeSelf());
  EXPECT_FALSE(bottle->WaterEffect2->gameObject()->activeSelf());
  EXPECT_FALSE(bottle->IsMove || bottle->IsPour || bottle->IsFocus);
}

TEST_F(BottleTest, PaletteMatchesItsTexts) {
  for (int id = 0; id < PlayController::COLOR_COUNT; ++id)
    EXPECT_EQ(
        PlayController::GameColors[static_cast<std::size_t>(id)],
        *engine::ui::ColorUtility::ParseHtmlString(PlayController::GAME_COLOR_TEXTS[static_cast<std::size_t>(id)]));
  // An empty slot's -1 must not index the palette; it gives white.
  EXPECT_EQ(PlayController::ColorOf(-1), engine::Color::white());
}

}  // namespace

namespace {

// A target left of its row's centre (or at it) is poured into from its right with positive tilts;
// one right of the centre from its left, mirrored. The third tilt ends where what stays fills the
// glass to its lip.
TEST_F(BottleTest, TiltSideAndAnglesFollowTheTarget) {
  struct Case {
    float targetX;
    float side;
  };
  for (const Case& c : {Case{-200, 1}, Case{0, 1}, Case{200, -1}}) {
    // The source stands 300 to the right of its target in every case, even where it has to pour
    // from the left. The side therefore can't come from where the source stands.
    Bottle* source = MakeBottle({1, 2, 2, -1}, c.targetX + 300);
    Bottle* target = MakeBottle({2, -1, -1, -1}, c.targetX);
    source->PourTo(target, 2);
    // Two units at half a second each plus 0.1 make 1.1 seconds, the time the third tilt is given.
    const float timePour = 0.5f * 2 + 0.1f;
    Run(Bottle::TIME_MOVE);
    EXPECT_NEAR(source->RectContent->worldRotationZ(), 20 * c.side, 0.5f) << c.targetX;
    Run(Bottle::TIME_MOVE * 0.5f);
    // The second tilt depends on how full the source is: with three units it is 90 - 10 × 3 = 60
    // degrees, turned to the side of the pour.
    EXPECT_NEAR(source->RectContent->worldRotationZ(), c.side * (90 - 10 * 3), 1.5f) << c.targetX;
    // The liquid tips the glass on until the unit that stays stands at its lip.
    Run(timePour);
    EXPECT_GT(source->RectContent->worldRotationZ() * c.side, 90 - 10 * 3) << c.targetX;
    const LiquidShape& liquid = source->Liquid();
    // The source began with three units and gives two. What the glass holds below its lip at this
    // tilt must thus be one unit's area, within two percent.
    EXPECT_NEAR(liquid::HeldBelowLip(liquid.glass) / liquid.unitArea, 1, 0.02f) << c.targetX;
    EXPECT_EQ(target->PourTranform->localPosition().x > 0, c.side > 0) << c.targetX;
    Run(2);
    engine::Object::Destroy(source->gameObject());
    engine::Object::Destroy(target->gameObject());
    // Lets a frame pass after the destruction, so the next case starts without this pair.
    engine::Engine::Frame(1.0f / 60);
  }
}

}  // namespace
