// The run's event hub on its own (the rules layer, no boot): listeners hear their own event type
// in the order they joined, leave when their subscription ends, and do not outlive the run.
#include "game/events/GameEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "game/events/Events.h"

namespace {

// Listeners here capture test locals by reference, so clearing the context after each test keeps
// them from being called once those locals are gone.
class GameEventsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Context::Clear(); }
};

TEST_F(GameEventsTest, ListenersHearTheirTypeInJoiningOrderUntilTheyLeave) {
  std::vector<std::string> heard;
  // The subscription has to be kept in a variable, since the listener leaves when its subscription
  // ends.
  GameEvents::Subscription first =
      GameEvents::Listen<PlayerAction>([&](const PlayerAction& a) { heard.push_back("first " + std::string(a.name)); });
  GameEvents::Subscription second = GameEvents::Listen<PlayerAction>(
      [&](const PlayerAction& a) { heard.push_back("second " + std::string(a.name)); });
  GameEvents::Subscription other =
      GameEvents::Listen<ButtonPressed>([&](const ButtonPressed&) { heard.push_back("button"); });

  GameEvents::Raise(PlayerAction{"undo"});
  EXPECT_EQ(heard, (std::vector<std::string>{"first undo", "second undo"}));

  first.reset();
  GameEvents::Raise(PlayerAction{"hint"});
  GameEvents::Raise(ButtonPressed{});
  EXPECT_EQ(heard, (std::vector<std::string>{"first undo", "second undo", "second hint", "button"}));
  EXPECT_EQ(GameEvents::ListenerCount<PlayerAction>(), 1u);

  // A moved subscription keeps listening; the moved-from one ends nothing.
  GameEvents::Subscription moved = std::move(second);
  // The moved-from subscription holds nothing, so resetting it must leave the count at 1.
  // Assigning an empty one to the new holder then ends the listener it held.
  second.reset();
  EXPECT_EQ(GameEvents::ListenerCount<PlayerAction>(), 1u);
  moved = GameEvents::Subscription{};
  EXPECT_EQ(GameEvents::ListenerCount<PlayerAction>(), 0u);
}

TEST_F(GameEventsTest, ListenersThatJoinOrLeaveDuringAnEventCountFromTheNextOne) {
  int late = 0, early = 0;
  GameEvents::Subscription joiner, leaver;
  // The listener ends its own subscription while it runs and then still uses its captures, so the
  // hub must keep the running callable alive until it returns. The one it adds misses the current
  // event: after the first Raise early is 1 and late is 0, after the second both are 1.
  leaver = GameEvents::Listen<BottleCompleted>([&](const BottleCompleted&) {
    ++early;
    leaver.reset();
    joiner = GameEvents::Listen<BottleCompleted>([&](const BottleCompleted&) { ++late; });
  });
  GameEvents::Raise(BottleCompleted{});
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  GameEvents::Raise(BottleCompleted{});
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
}

TEST_F(GameEventsTest, PlainListenersLeaveWithTheirSubscriptionOrWithTheRun) {
  // A static counter lets the lambdas do without captures. It is set to 0 on entry because its
  // value would survive a repeated run of the test in the same process.
  static int heard;
  heard = 0;
  GameEvents::ListenForTheRun<BottleCompleted>([](const BottleCompleted&) { ++heard; });
  GameEvents::Subscription plain = GameEvents::Listen<BottleCompleted>([](const BottleCompleted&) { heard += 10; });
  GameEvents::Raise(BottleCompleted{});
  // The run's listener adds 1 and the plain one 10. Once the plain one leaves, only 1 is added,
  // giving 12, and after the context is cleared the total stays there.
  EXPECT_EQ(heard, 11);
  plain.reset();
  GameEvents::Raise(BottleCompleted{});
  EXPECT_EQ(heard, 12);
  EXPECT_EQ(GameEvents::ListenerCount<BottleCompleted>(), 1u);
  engine::Context::Clear();
  GameEvents::Raise(BottleCompleted{});
  EXPECT_EQ(heard, 12);
  EXPECT_EQ(GameEvents::ListenerCount<BottleCompleted>(), 0u);
}

TEST_F(GameEventsTest, ARunsEndDropsItsListenersAndALeftoverSubscriptionCancelsNothingOfTheNext) {
  int oldRun = 0, newRun = 0;
  GameEvents::Subscription leftover = GameEvents::Listen<LevelWon>([&](const LevelWon&) { ++oldRun; });
  engine::Context::Clear();
  EXPECT_EQ(GameEvents::ListenerCount<LevelWon>(), 0u);
  GameEvents::Raise(LevelWon{3, false});  // nobody listens: nothing happens
  GameEvents::Subscription current = GameEvents::Listen<LevelWon>([&](const LevelWon& w) { newRun += w.level; });
  // This subscription belongs to the run that has ended and is reset only after a new listener has
  // joined. If it were matched by position or by a number that starts again with each run, it
  // could remove the new listener, and newRun would stay 0 instead of 3.
  leftover.reset();
  GameEvents::Raise(LevelWon{3, false});
  EXPECT_EQ(oldRun, 0);
  EXPECT_EQ(newRun, 3);
}

}  // namespace
