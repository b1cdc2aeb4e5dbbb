// The run's context: one object per type, made on first use, destroyed newest first when the run
// ends, and a fresh one for the next run.
#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

std::vector<std::string>& Ended() {
  static std::vector<std::string> ended;
  return ended;
}

struct First {
  int value = 0;
  ~First() { Ended().push_back("first"); }
};

// Uses First while it is built, so First must outlive it.
struct Second {
  int seen = engine::Context::Get<First>().value;
  ~Second() { Ended().push_back("second:" + std::to_string(engine::Context::Get<First>().value)); }
};

struct LateOne {
  ~LateOne() { Ended().push_back("late"); }
};

// Touches a type nobody made yet while it ends: that one is made and ended too.
struct MakesOneWhileEnding {
  ~MakesOneWhileEnding() {
    engine::Context::Get<LateOne>();
    Ended().push_back("maker");
  }
};

class ContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context::Clear();
    Ended().clear();
  }
  void TearDown() override { engine::Context::Clear(); }
};

TEST_F(ContextTest, OneObjectPerTypeUntilTheRunEnds) {
  First& first = engine::Context::Get<First>();
  first.value = 5;
  EXPECT_EQ(&engine::Context::Get<First>(), &first);
  EXPECT_EQ(engine::Context::Find<Second>(), nullptr) << "Find never makes one";
  EXPECT_EQ(engine::Context::Get<Second>().seen, 5);
  EXPECT_EQ(engine::Context::size(), 2u);

  engine::Engine::Shutdown();
  EXPECT_EQ(Ended(), (std::vector<std::string>{"second:5", "first"})) << "newest first, and what it used still there";
  EXPECT_EQ(engine::Context::size(), 0u);
  EXPECT_EQ(engine::Context::Find<First>(), nullptr);
  EXPECT_EQ(engine::Context::Get<First>().value, 0) << "the next run gets a fresh one";
}

TEST_F(ContextTest, AnObjectMadeWhileTheOthersEndEndsToo) {
  engine::Context::Get<MakesOneWhileEnding>();
  engine::Context::Clear();
  EXPECT_EQ(Ended(), (std::vector<std::string>{"maker", "late"}));
  EXPECT_EQ(engine::Context::size(), 0u);
}

TEST_F(ContextTest, DropAndInsertReplaceOneTypeOnly) {
  engine::Context::Get<First>().value = 1;
  engine::Context::Get<LateOne>();
  engine::Context::Drop<First>();
  EXPECT_EQ(Ended(), (std::vector<std::string>{"first"}));
  EXPECT_NE(engine::Context::Find<LateOne>(), nullptr);
  EXPECT_EQ(engine::Context::Get<First>().value, 0);

  auto replacement = std::make_unique<First>();
  replacement->value = 9;
  First* given = replacement.get();
  EXPECT_EQ(&engine::Context::Insert(std::move(replacement)), given);
  EXPECT_EQ(Ended().size(), 2u) << "the one it replaced is destroyed";
  EXPECT_EQ(engine::Context::Get<First>().value, 9);
  EXPECT_EQ(engine::Context::size(), 2u);
}

}  // namespace
