#include "game/core/Bottle.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/Modules.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PlayController.h"
#include "game/core/WaterEffect.h"
#include "solver/PackedBottle.h"

namespace {

using Slots = std::array<int, 4>;
constexpr Slots E{-1, -1, -1, -1};

class RecordingPlayController : public PlayController {
 public:
  void CheckGameWin() override { ++wins; }
  int wins = 0;
};

// A bottle whose pour motion waits until the test lets it go on.
class HeldBottle : public Bottle {
 public:
  engine::Action streamEnded, backInPlace;

 protected:
  void AnimatePour(Bottle*, int, engine::Action stream, engine::Action back) override {
    streamEnded = std::move(stream);
    backInPlace = std::move(back);
  }
};

class BottleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallModules();
    engine::Engine::Reset();
    play = engine::GameObject::Create("PlayController")->AddComponent<RecordingPlayController>();
  }
  void TearDown() override { engine::Engine::Reset(); }

  // A bottle wired as the scene wires one: a body holding four bands, a stream and two surfaces.
  template <class T = Bottle>
  T* MakeBottle(const Slots& slots) {
    auto* object = engine::GameObject::CreateWith<engine::ui::RectTransform>("Bottle");
    T* bottle = object->AddComponent<T>();
    auto* body = engine::GameObject::CreateWith<engine::ui::RectTransform>("RectContent", object->transform());
    bottle->RectContent = static_cast<engine::ui::RectTransform*>(body->transform());
    for (int i = 0; i < 4; ++i) {
      auto* band = engine::GameObject::CreateWith<engine::ui::RectTransform>("Water", body->transform());
      band->transform()->SetLocalPosition({0, 80.0f * static_cast<float>(i), 0});
      bottle->ImageWaters[static_cast<std::size_t>(i)] = band->AddComponent<engine::ui::Image>();
    }
    bottle->WaterLine = engine::GameObject::CreateWith<engine::ui::RectTransform>("WaterLine", body->transform())
                            ->AddComponent<engine::ui::Image>();
    bottle->WaterEffect =
        engine::GameObject::CreateWith<engine::ui::RectTransform>("WaterEffect", body->transform())->AddComponent<WaterEffect>();
    bottle->WaterEffect2 =
        engine::GameObject::CreateWith<engine::ui::RectTransform>("WaterEffect2", body->transform())->AddComponent<WaterEffect>();
    bottle->PlayController = play;
    bottle->SetInfo(slots);
    return bottle;
  }
  static bool Shown(const Bottle* b, int slot) {
    return b->ImageWaters[static_cast<std::size_t>(slot)]->gameObject()->activeSelf();
  }
  static float Fill(const Bottle* b, int slot) { return b->ImageWaters[static_cast<std::size_t>(slot)]->fillAmount(); }

  RecordingPlayController* play = nullptr;
};

TEST_F(BottleTest, PourRuleExamples) {
  struct Case {
    Slots source, target;
    int units;
  };
  const Case cases[] = {
      {{2, 5, 5, -1}, E, 2},  {{2, 5, 5, -1}, {5, -1, -1, -1}, 2}, {{2, 5, 5, -1}, {3, 5, 5, -1}, 1},
      {{2, 5, 5, -1}, {5, 2, -1, -1}, 0}, {{1, 1, 1, -1}, E, 3},   {E, E, 0},
      {E, {4, -1, -1, -1}, 0}, {{4, 4, -1, -1}, {1, 2, 3, 4}, 0}, {{7, 7, 7, 7}, {1, 2, 3, 4}, 0},
  };
  Bottle* target = MakeBottle(E);
  for (const auto& c : cases) {
    target->SetInfo(c.target);
    EXPECT_EQ(target->GetNumCanPour(c.source), c.units);
  }
}

// Every pair of bottles over three colours: the solver's packed rule is the bottle's rule.
TEST_F(BottleTest, SolverFollowsTheSameRule) {
  std::vector<Slots> bottles;
  for (int size = 0; size <= 4; ++size) {
    int combos = 1;
    for (int i = 0; i < size; ++i) combos *= 3;
    for (int code = 0; code < combos; ++code) {
      Slots s = E;
      for (int i = 0, c = code; i < size; ++i, c /= 3) s[static_cast<std::size_t>(i)] = c % 3 * 4;
      bottles.push_back(s);
    }
  }
  Bottle* target = MakeBottle(E);
  for (const Slots& t : bottles) {
    target->SetInfo(t);
    for (const Slots& s : bottles)
      ASSERT_EQ(target->GetNumCanPour(s),
                solver::PackedBottle::UnitsCanPour(solver::PackedBottle::Pack(s), solver::PackedBottle::Pack(t)));
  }
}

TEST_F(BottleTest, SizeTopColourAndCompletion) {
  struct Case {
    Slots slots;
    int size, top;
    bool done;
  };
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
  EXPECT_EQ(bottle->WaterIds, (Slots{0, 1, 2, 3}));
}

TEST_F(BottleTest, SetInfoCopiesAndRedrawsEveryBandFull) {
  Slots slots{3, 11, -1, -1};
  Bottle* bottle = MakeBottle(slots);
  slots[0] = 5;
  EXPECT_EQ(bottle->WaterIds, (Slots{3, 11, -1, -1}));
  EXPECT_TRUE(Shown(bottle, 0));
  EXPECT_TRUE(Shown(bottle, 1));
  EXPECT_FALSE(Shown(bottle, 2));
  EXPECT_EQ(bottle->ImageWaters[1]->color(), *engine::ui::ColorUtility::ParseHtmlString("#f7a036"));
  EXPECT_EQ(bottle->WaterEffect->transform()->localPosition().y, 80.0f);

  // Bands still filling are stopped and shown full.
  bottle->OnPoured(3, 2);
  EXPECT_EQ(Fill(bottle, 2), 0.0f);
  engine::tween::FillAmount(bottle->ImageWaters[2], 1, 1.0f);
  engine::Engine::Frame(0.25f);
  bottle->SetInfo(bottle->WaterIds);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Fill(bottle, i), 1.0f);
  engine::Engine::Frame(0.25f);
  EXPECT_EQ(Fill(bottle, 2), 1.0f);
}

TEST_F(BottleTest, ReceiveAndGiveUp) {
  Bottle* bottle = MakeBottle({6, -1, -1, -1});
  bottle->OnPoured(2, 2);
  EXPECT_EQ(bottle->WaterIds, (Slots{6, 2, 2, -1}));
  EXPECT_TRUE(Shown(bottle, 2));
  EXPECT_EQ(Fill(bottle, 1), 0.0f);
  EXPECT_EQ(Fill(bottle, 0), 1.0f);
  EXPECT_EQ(bottle->ImageWaters[2]->color(), PlayController::GameColors[2]);
  bottle->OnPourSuccess(2);
  EXPECT_EQ(bottle->WaterIds, (Slots{6, -1, -1, -1}));
  EXPECT_FALSE(Shown(bottle, 1));
  EXPECT_EQ(Fill(bottle, 0), 1.0f);
}

TEST_F(BottleTest, PourStepsRunInOrderAroundTheAnimation) {
  auto* source = MakeBottle<HeldBottle>({1, 3, 3, -1});
  Bottle* target = MakeBottle({3, 3, -1, -1});
  Bottle* other = MakeBottle({0, 3, -1, -1});
  source->IsFocus = true;
  source->PourTo(target, target->GetNumCanPour(source->WaterIds));

  EXPECT_TRUE(source->IsMove);
  EXPECT_TRUE(target->IsPour);
  EXPECT_FALSE(source->IsFocus);
  EXPECT_TRUE(target->IsDone());
  EXPECT_EQ(source->WaterIds, (Slots{1, 3, 3, -1}));
  EXPECT_EQ(other->GetNumCanPour(source->WaterIds), 2);
  EXPECT_EQ(target->GetNumCanPour(other->WaterIds), 0);

  source->streamEnded();
  EXPECT_EQ(source->WaterIds, (Slots{1, -1, -1, -1}));
  EXPECT_TRUE(target->IsPour);
  EXPECT_EQ(play->wins, 0);

  source->backInPlace();
  EXPECT_FALSE(target->IsPour);
  EXPECT_FALSE(source->IsMove);
  EXPECT_EQ(play->wins, 1);
}

TEST_F(BottleTest, PourWithoutAnimationFinishesAtOnce) {
  Bottle* source = MakeBottle({1, 1, 1, -1});
  Bottle* target = MakeBottle(E);
  source->PourTo(target, target->GetNumCanPour(source->WaterIds));
  EXPECT_EQ(target->WaterIds, (Slots{1, 1, 1, -1}));
  EXPECT_EQ(source->WaterIds, E);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Fill(target, i), 1.0f);
  EXPECT_FALSE(source->IsMove);
  EXPECT_FALSE(target->IsPour);
  EXPECT_EQ(play->wins, 0) << "the win test runs only for a pour that completes its target";

  Bottle* last = MakeBottle({1, -1, -1, -1});
  last->PourTo(target, 1);
  EXPECT_TRUE(target->IsDone());
  EXPECT_EQ(play->wins, 1);
}

TEST_F(BottleTest, ResetPutsTheBodyBackAndClearsTheFlags) {
  Bottle* bottle = MakeBottle({2, -1, -1, -1});
  auto* layer = engine::GameObject::CreateWith<engine::ui::RectTransform>("TempBottleTrans");
  bottle->RectContent->SetParent(layer->transform());
  bottle->RectContent->SetLocalPosition({40, 150, 0});
  bottle->RectContent->SetLocalEulerAngles({0, 0, -70});
  engine::tween::LocalMove(bottle->RectContent, {0, 500, 0}, 1.0f);
  bottle->IsMove = bottle->IsPour = bottle->IsFocus = true;

  bottle->ResetBottle();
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
    EXPECT_EQ(PlayController::GameColors[static_cast<std::size_t>(id)],
              *engine::ui::ColorUtility::ParseHtmlString(PlayController::GAME_COLOR_TEXTS[static_cast<std::size_t>(id)]));
  EXPECT_EQ(PlayController::ColorOf(-1), engine::Color::white());
}

}  // namespace
