/*
 * Checks the helpers that game controllers share: labels that count up to a number or a time,
 * images made from sprites, prefab copies and the lookup of the running GameController. Each test
 * starts from a boot with one text label, then moves the engine on by hand in steps of 1/60 s. Run
 * notes the label after each step, so a test can judge the whole sequence of texts and not just
 * the last.
 */
#include "game/boot/Boot.h"
#include "game/ui/BaseController.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/GameController.h"

namespace {

using engine::ui::Text;

class BaseControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boot({.seed = 1, .sound = false, .firstScene = ""});
    label = engine::GameObject::CreateWith<engine::RectTransform>("Label")->AddComponent<Text>();
    label->SetText("before");
  }
  void TearDown() override {
    // One test stops scaled time; without this, its scale of 0 could reach the tests after it.
    engine::Time::SetTimeScale(1);
    engine::Engine::Reset();
  }
  // Runs frames of 1/60 s of real time for `seconds`, noting the label after each.
  std::vector<std::string> Run(float seconds) {
    std::vector<std::string> shown;
    // Adding 0.5 rounds to the nearest frame: 0.55 s is 33 frames even if the float product falls
    // just short of that.
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) {
      engine::Engine::Frame(1.0f / 60);
      shown.push_back(label->text());
    }
    return shown;
  }

  Text* label = nullptr;
};

TEST_F(BaseControllerTest, TweenNumberCountsUpInRealTime) {
  // With scaled time stopped, the label can only move if the tween counts real time.
  engine::Time::SetTimeScale(0);
  BaseController::TweenNumber(90, 100, label, 0.5f, "%", 0);
  auto shown = Run(0.55f);
  int previous = 90;
  for (const auto& text : shown) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, std::regex("(\\d+)%"))) << text;
    int value = std::stoi(m[1]);
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 100);
    previous = value;
  }
  EXPECT_EQ(shown.back(), "100%");
  // 33 texts were noted, so this is the 30th, the one at 0.5 s.
  EXPECT_EQ(shown[shown.size() - 4], "100%") << "done after 0.5 s";
}

TEST_F(BaseControllerTest, TweenNumberEdgeCases) {
  BaseController::TweenNumber(7, 7, label, 0.5f, "", 0);
  EXPECT_EQ(Run(1.0f / 60).back(), "7");

  BaseController::TweenNumber(-3, 3, label, 0.5f, " coins", 0);
  auto shown = Run(0.6f);
  // A value just above -3 would read -2 if it were cut toward zero.
  EXPECT_EQ(shown.front().substr(0, 2), "-3");
  EXPECT_EQ(shown.back(), "3 coins");

  // Floats near 2,000,000,000 are 128 apart, so a value carried only as a float couldn't end on
  // 2000000003.
  BaseController::TweenNumber(2000000001, 2000000003, label, 0.1f, "", 0);
  EXPECT_EQ(Run(0.2f).back(), "2000000003") << "large values land exactly";
}

TEST_F(BaseControllerTest, TweenNumberLeavesTheLabelAloneDuringItsDelay) {
  BaseController::TweenNumber(0, 10, label, 0.5f, "", 1.0f);
  auto shown = Run(0.95f);
  EXPECT_EQ(shown.back(), "before");
  // 1.55 s have passed by the end of this run, just over the 1 s delay plus the 0.5 s count.
  EXPECT_EQ(Run(0.6f).back(), "10");
}

TEST_F(BaseControllerTest, TweenTimeShowsATimeAndToleratesALostLabel) {
  BaseController::TweenTime(0, 3725, label, 0.2f, 0);
  // 3725 s is 1 h, 2 min and 5 s; the seconds aren't shown.
  EXPECT_EQ(Run(0.3f).back(), "01H 02M");
  BaseController::TweenNumber(0, 10, label, 0.5f, "", 0);
  Run(0.1f);
  engine::Object::Destroy(label->gameObject());
  // Run isn't used from here on, because it reads the label, which is gone.
  engine::Engine::Frame(1.0f / 60);
  for (int i = 0; i < 60; ++i) engine::Engine::Frame(1.0f / 60);  // the tween runs out without its label
}

TEST_F(BaseControllerTest, CreateImageHasTheSpritesSizeAndScaleOne) {
  engine::Sprite coin;
  coin.name = "test_coin";
  coin.width = 40;
  coin.height = 30;
  engine::SpriteRegistry::Register(coin);
  auto* parent = engine::GameObject::CreateWith<engine::RectTransform>("Parent");
  parent->transform()->SetLocalScale({2.5f, 2.5f, 1});
  struct Probe : BaseController {};
  auto* maker = parent->AddComponent<Probe>();
  for (auto* image : {maker->CreateImage(engine::SpriteRegistry::Find("test_coin"), parent->transform()),
                      maker->CreateImage("test_coin", parent->transform())}) {
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite()->name, "test_coin");
    EXPECT_EQ(image->transform()->parent(), parent->transform());
    EXPECT_EQ(image->rectTransform()->size(), (engine::Vector2{40, 30}));
    // The image takes on the parent's scale of 2.5; had its world scale been kept at 1, the local
    // scale would be 0.4.
    EXPECT_EQ(image->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(image->transform()->lossyScale().x, 2.5f);
  }
}

TEST_F(BaseControllerTest, InstantiatePrefabCopiesATemplateWithoutParent) {
  struct Marker : engine::Behaviour {};
  engine::Prefab::Register("Tests/Marked", [](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Marked", parent);
    root->AddComponent<Marker>();
    return root;
  });
  engine::GameObject* copy = BaseController::InstantiatePrefab("Tests/Marked");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), nullptr);
  Marker* marker = BaseController::InstantiatePrefab<Marker>("Tests/Marked");
  ASSERT_NE(marker, nullptr);
  EXPECT_NE(marker->gameObject(), copy) << "a fresh copy each time";
  // An unknown name gives null from both forms, not an exception.
  EXPECT_EQ(BaseController::InstantiatePrefab("Tests/Unknown"), nullptr);
  EXPECT_EQ(BaseController::InstantiatePrefab<Marker>("Tests/Unknown"), nullptr);
}

TEST_F(BaseControllerTest, GameControllerIsFoundAgainAfterItsObjectIsDestroyed) {
  EXPECT_EQ(BaseController::GameController(), nullptr);
  auto* first = engine::GameObject::Create("Game")->AddComponent<GameController>();
  EXPECT_EQ(BaseController::GameController(), first);
  engine::Object::Destroy(first->gameObject());
  // A frame passes before the lookup, so Destroy needn't take effect at once.
  engine::Engine::Frame(1.0f / 60);
  EXPECT_EQ(BaseController::GameController(), nullptr);
  auto* second = engine::GameObject::Create("Game")->AddComponent<GameController>();
  EXPECT_EQ(BaseController::GameController(), second);
}

}  // namespace
