/*
 * Drives an object pool through its cycle: Spawn takes the copy parked last or makes a new
 * numbered one, and Despawn deactivates a copy and parks it for the next Spawn. SetUp boots the
 * game without a first scene and registers a template under a path holding the running test's
 * name, so numbering starts at 1 in each test. Frame steps the engine by hand, which lets deferred
 * destruction and tweens take effect between checks.
 */
#include "game/boot/Boot.h"
#include "game/util/MivoPool.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

using engine::GameObject;

// Each test pools its own template: pools and their copy numbers last for the whole process.
class MivoPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boot({.seed = 1, .sound = false, .firstScene = ""});
    coin = {std::string("Tests/Coin/") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    engine::Prefab::Register(coin.path, [](engine::Transform* parent) { return GameObject::Create("Coin", parent); });
  }
  void TearDown() override { engine::Engine::Reset(); }
  static void Frame() { engine::Engine::Frame(1.0f / 60); }

  engine::PrefabRef coin;
};

TEST_F(MivoPoolTest, ACopyIsReusedWithoutANewNumber) {
  GameObject* first = MivoPool::Spawn(coin, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Coin (1)");
  MivoPool::Despawn(first);
  EXPECT_FALSE(first->activeSelf());
  GameObject* again = MivoPool::Spawn(coin, nullptr);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->name(), "Coin (1)");
  // The first copy is still in use, so nothing is parked and a second one is made.
  EXPECT_EQ(MivoPool::Spawn(coin, nullptr)->name(), "Coin (2)");
}

TEST_F(MivoPoolTest, PreloadParksCopiesThatComeBackLastInFirstOut) {
  auto* holder = GameObject::Create("Holder");
  MivoPool::Preload(coin, holder->transform(), 3);
  ASSERT_EQ(MivoPool::PoolOf(coin)->inactive.size(), 3u);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) order.push_back(MivoPool::Spawn(coin, holder->transform())->name());
  // Copies 1, 2 and 3 are parked in that order and come off the end as 3, 2, 1; the fourth spawn
  // finds nothing parked and makes number 4.
  EXPECT_EQ(order, (std::vector<std::string>{"Coin (3)", "Coin (2)", "Coin (1)", "Coin (4)"}));
}

TEST_F(MivoPoolTest, SpawnReparentsKeepingTheLocalPlacement) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  b->transform()->SetLocalPosition({100, 0, 0});
  GameObject* copy = MivoPool::Spawn(coin, a->transform());
  EXPECT_EQ(copy->parent(), a);
  copy->transform()->SetLocalPosition({1, 2, 0});
  MivoPool::Despawn(copy);
  EXPECT_EQ(copy->parent(), a) << "parked under its current parent";
  EXPECT_EQ(MivoPool::Spawn(coin, b->transform()), copy);
  EXPECT_EQ(copy->parent(), b);
  EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
  // The local offset survives the move, so the world position follows the new parent: 100 + 1 =
  // 101.
  EXPECT_EQ(copy->transform()->position(), (engine::Vector3{101, 2, 0}));
}

TEST_F(MivoPoolTest, ObjectsFromNoPoolAreDestroyed) {
  // The Ref tests false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<GameObject> plain(GameObject::Create("Plain"));
  MivoPool::Despawn(plain.get());
  MivoPool::Despawn(nullptr);
  Frame();
  EXPECT_FALSE(plain);
}

TEST_F(MivoPoolTest, CopiesDestroyedWhileParkedAreSkipped) {
  MivoPool::Preload(coin, nullptr, 2);  // parked: 1, then 2 on top
  GameObject* top = MivoPool::PoolOf(coin)->inactive.back().get();
  engine::Object::Destroy(top);
  EXPECT_EQ(MivoPool::Spawn(coin, nullptr)->name(), "Coin (1)") << "a copy about to be destroyed is skipped";
  Frame();
  // Copy 1 is in use and copy 2 is gone, so a new copy is made; it gets number 3 because a
  // destroyed copy's number is not given out again.
  EXPECT_EQ(MivoPool::Spawn(coin, nullptr)->name(), "Coin (3)");
}

TEST_F(MivoPoolTest, ASecondDespawnDoesNotParkTheCopyTwice) {
  GameObject* copy = MivoPool::Spawn(coin, nullptr);
  MivoPool::Despawn(copy);
  MivoPool::Despawn(copy);
  EXPECT_EQ(MivoPool::Spawn(coin, nullptr), copy);
  // A copy parked twice would be handed out here again, giving two users the same object.
  EXPECT_NE(MivoPool::Spawn(coin, nullptr), copy);
}

TEST_F(MivoPoolTest, DespawnKillsTweensOfTheObjectOnly) {
  GameObject* copy = MivoPool::Spawn(coin, nullptr);
  float own = 0;
  engine::tween::To<float>(
      copy, [&] { return own; }, [&](float v) { own = v; }, 1.0f, 1.0f);
  // This tween belongs to the transform, while the one above names the game object as its target;
  // Despawn tells them apart by that.
  engine::tween::LocalMoveX(copy->transform(), 10, 1.0f);
  Frame();
  float ownBefore = own;
  MivoPool::Despawn(copy);
  // 70 frames of 1/60 s are about 1.17 s, enough for either one-second tween to finish if it still
  // runs.
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(own, ownBefore);
  EXPECT_EQ(copy->transform()->localPosition().x, 10) << "its transform's tween runs on";
}

TEST_F(MivoPoolTest, UnknownTemplatesGiveNothing) {
  EXPECT_EQ(MivoPool::Spawn({"Tests/NoSuchTemplate"}, nullptr), nullptr);
  MivoPool::Preload({"Tests/NoSuchTemplate"}, nullptr, 2);
  // A failed spawn or preload leaves no empty pool behind.
  EXPECT_EQ(MivoPool::PoolOf({"Tests/NoSuchTemplate"}), nullptr);
}

}  // namespace
